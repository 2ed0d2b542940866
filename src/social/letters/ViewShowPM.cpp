/*
 * Marks a letter read when its dialog opens and handles closing and deleting it. The outcome goes
 * to the opener through onStatus.
 */
#include "social/letters/ViewShowPM.h"

#include "shell/sound/SoundManager.h"
#include "social/letters/PMStatus.h"

namespace corvana {

void ViewShowPM::Init()
{
    PMStatus::SendData(PM, PMStatus::Status::MessageRead);
    BtnStatus(SendStatusEnum::ToSend);
}

void ViewShowPM::HandleCancel()
{
    SoundManager::Play(SoundManager::Click);
    onStatus(Status::Read);
    Close();
}

void ViewShowPM::HandleDelete()
{
    // The state is Sending from the first click on, so a second one sends nothing.
    if (!IsReady())
        return;
    SoundManager::Play(SoundManager::Click);
    BtnStatus(SendStatusEnum::Sending);
    // The dialog closes before the reply is due. QPointer becomes null if the dialog is destroyed,
    // and the copied onStatus can still report the deletion.
    PMStatus::SendData(PM, PMStatus::Status::MessageDelete, [dialog = QPointer(this), report = onStatus](bool deleted) {
        if (dialog) {
            dialog->error = !deleted;
            dialog->BtnStatus(SendStatusEnum::Normal);
        }
        if (deleted)
            report(Status::Delete);
    });
    Close();
}

} // namespace corvana
