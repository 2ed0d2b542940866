/*
 * Opens a letter's dialog from its inbox row and passes a deletion on to the list through
 * onDeleted.
 */
#include "social/letters/PMMessage.h"

#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/ChatDateFormat.h"
#include "social/letters/ViewShowPM.h"

namespace corvana {

void PMMessage::HandleOpenPM()
{
    SoundManager::Play(SoundManager::Click);
    // The dialog also reports Read when it is cancelled, which must leave the row in place.
    PanelManager::Instance->Open<ViewShowPM>(PM)->onStatus.Set(this, [this](ViewShowPM::Status status) {
        if (status == ViewShowPM::Status::Delete)
            onDeleted();
    });
}

QString PMMessage::PMDate() const
{
    return ChatDateFormat::Text(PM.createTime);
}

} // namespace corvana
