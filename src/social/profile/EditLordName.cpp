/*
 * Runs the dialog that buys a new name. The typed text waits in inputField until Confirm has
 * checked its length and the player's rubies, then goes to SendLordData. The reply reaches
 * OnReply, which calls Rename or shows a refusal phrase. Rename takes the payment, so the ruby
 * check in Confirm reserves nothing.
 */
#include "social/profile/EditLordName.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "economy/shortage/ViewNotEnough.h"
#include "shell/look/UIManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/LordPanel.h"
#include "social/profile/SendLordData.h"

namespace corvana {

namespace {

constexpr int FirstNameChangeCost = 5;
constexpr int LaterNameChangeCost = 250;

QString NameRefusalKey(ServerStatus status)
{
    switch (status) {
    case ServerStatus::ServerError:
        return "EditLordName.ErrorServer";
    case ServerStatus::Exists:
        return "EditLordName.ErrorExists";
    case ServerStatus::NotAllowed:
        return "EditLordName.NotAllowed";
    default:
        return "EditLordName.Error";
    }
}

} // namespace

EditLordName::EditLordName() : inputField(GameData.userName)
{
    HelpKey = "Help.EditName";
}

int EditLordName::ChangeCost()
{
    // Rename raises the count once a change is paid. A count of 0 gives a price of 5, a count of 1
    // or more gives 250.
    return GameData.NameChangeCount == 0 ? FirstNameChangeCost : LaterNameChangeCost;
}

void EditLordName::OnUpdateText(const QString& inputText)
{
    inputField = inputText;
    emit changed();
}

bool EditLordName::CanConfirm() const
{
    // Blanks count towards the length, so a name made of them can pass here; LordChangeNameAsync
    // then refuses it with ServerStatus::Error.
    return inputField.size() >= PlayerName::MinLength && !SendLordData::Instance->IsChangingName();
}

void EditLordName::Confirm()
{
    if (!CanConfirm())
        return;
    SoundManager::Play(SoundManager::Click);
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, ChangeCost())) {
        Close();
        return;
    }
    // The callback holds its own copy of the name, because the field can change while the request
    // runs and the reply is about the name that was sent.
    const auto onReply = [name = inputField](ServerStatus status) { OnReply(status, name); };
    SendLordData::Instance->LordChangeNameAsync(inputField, onReply);
    emit changed();
}

void EditLordName::OnReply(ServerStatus status, const QString& name)
{
    if (status == ServerStatus::Success)
        Rename(name);
    else
        MessageBox::ShowErrorPhrase(NameRefusalKey(status));

    // The dialog may have closed by now. If it is still open, IsChangingName() is already false,
    // so this signal lets canConfirm turn true again after a refusal.
    if (auto* dialog = PanelManager::Instance->Find<EditLordName>()) {
        emit dialog->changed();
        if (status == ServerStatus::Success)
            dialog->Close();
    }
}

void EditLordName::Rename(const QString& name)
{
    // The rubies may have been spent during the request. The profile then gives the server the old name back.
    if (!ViewNotEnough::TryPay(BacpackItemEnum::Ruby, ChangeCost())) {
        SendLordData::Instance->SendData();
        return;
    }
    // Counted after TryPay, because ChangeCost() reads this counter: raised earlier, the first
    // change would cost 250 instead of 5.
    ++GameData.NameChangeCount;
    GameData.userName = name;
    Game::Instance->UpdateUI();
    if (PanelOpen* lordPanel = PanelManager::Instance->FindByID(LordPanel::PanelID))
        emit lordPanel->changed();
}

QString EditLordName::Portrait()
{
    return UIManager::Instance->GetLords(GameData.LordIconID);
}

QString EditLordName::Cost()
{
    return StringExtensions::NumberFormat(ChangeCost());
}

} // namespace corvana
