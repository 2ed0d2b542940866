/*
 * Relays the consent form's state to the template and the player's answer back. It stores nothing,
 * so IsShown() asks the service each time.
 */
#include "shell/devices/ConsentPrompt.h"

#include "platform/devices/Consent.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ConsentPrompt::ConsentPrompt(QObject* parent) : QObject(parent)
{
    Consent::OnFormChanged().Add(this, [this] { emit changed(); });
}

bool ConsentPrompt::IsShown() const
{
    return Consent::IsFormShown();
}

void ConsentPrompt::Answer(bool accepted)
{
    SoundManager::Play(SoundManager::Click);
    Consent::Answer(accepted);
}

} // namespace corvana
