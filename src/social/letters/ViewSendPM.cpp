/*
 * Collects a title and a message, and sends them to the recipient once both are filled in. Each
 * edit goes through UpdateGUI, which sets the button's state; HandleSend acts only in the ready
 * state and leaves the request to Send.
 */
#include "social/letters/ViewSendPM.h"

#include "base/Log.h"
#include "core/text/Language.h"
#include "shell/sound/SoundManager.h"
#include "social/letters/PMSend.h"

namespace corvana {

void ViewSendPM::SetTitle(const QString& title)
{
    TitleValue = title;
    UpdateGUI();
}

void ViewSendPM::SetMessage(const QString& message)
{
    MessageValue = message;
    UpdateGUI();
}

void ViewSendPM::UpdateGUI()
{
    // An edit made during sending must not make the button ready again, or the letter could be
    // sent twice.
    if (!IsSending())
        BtnStatus(ReadyToSend() ? SendStatusEnum::ToSend : SendStatusEnum::Normal);
}

void ViewSendPM::HandleSend()
{
    if (!IsReady()) {
        Log::Info("ViewSendPM->HandleSend = null");
        return;
    }
    SoundManager::Play(SoundManager::Click);
    Send();
}

Task<> ViewSendPM::Send()
{
    error = false;
    BtnStatus(SendStatusEnum::Sending);
    const PMMessageData letter{.userID = recipient_.Player().userID, .title = TitleValue, .message = MessageValue};
    const bool sent = co_await PMSend::SendData(letter);
    error = !sent;
    // After a failure the button is ready again, with the text kept for another try.
    BtnStatus(sent ? SendStatusEnum::Normal : SendStatusEnum::ToSend);
    if (sent)
        Close();
}

QString ViewSendPM::Count() const
{
    // size() counts UTF-16 units, so an emoji may add two.
    return Language::Format("PM.Count", MessageValue.size(), maxMessageCount);
}

} // namespace corvana
