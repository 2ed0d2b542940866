/*
 * Shows the lord's profile and opens the editors and panels around it. HandleGender and the editor
 * callbacks set edit, and Close reads it: an edited profile goes through SendAndClose, an unedited
 * one closes at once. UpdateStats copies the combat values into strings, while name, portrait,
 * flag and gender are read from GameData when the view asks, so a change to them needs the changed
 * signal to become visible.
 */
#include "social/profile/LordPanel.h"

#include "base/NumberFormat.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/VersionManager.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/achievements/OpenAchievements.h"
#include "platform/Device.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/settings/ViewSetting.h"
#include "shell/sound/SoundManager.h"
#include "social/letters/ViewPMList.h"
#include "social/profile/EditFlag.h"
#include "social/profile/EditLordIcon.h"
#include "social/profile/EditLordName.h"
#include "social/profile/SendLordData.h"
#include "social/ranking/OpenRankingList.h"

namespace corvana {

namespace {

/// Closes every panel, the lord panel too, and opens that one unless it is the one that was open.
template <class T>
void ToggleMainPanel(QPointer<T>& remembered)
{
    PanelManager::Instance->CloseOpenedAll();
    // The pointer is emptied before Close() runs, so the next press opens a new panel. A QPointer
    // also turns null by itself when its panel is destroyed in some other way.
    if (remembered)
        std::exchange(remembered, nullptr)->Close();
    else
        remembered = PanelManager::Instance->OpenMain<T>();
}

} // namespace

LordPanel::LordPanel()
{
    ID = PanelID;
    HelpKey = "Help.LordPanel";
}

void LordPanel::Init()
{
    Game::Instance->CalculateLordPower();
    achievementsIsNew = AchievementManager::IsCompleted();
    UpdateStats();
    SoundManager::Play(SoundManager::PanelOpen);
}

void LordPanel::UpdateStats()
{
    // The power is updated before the values are read. The strings are a snapshot, and stay as
    // they are until this method runs again.
    Game::Instance->UpdatePower();
    damage = NumberEncoder::FormatNumber(CurrencyManager::Instance->Damage());
    dps = NumberEncoder::FormatNumber(CurrencyManager::Instance->DPS());
    defense = NumberEncoder::FormatNumber(GameData.Defense);
    // Critical is a fraction, so 0.25 becomes 25 before the percent sign is added.
    critical = NumberFormat::Fixed(GameData.Critical * 100, 2) + "%";
    LordPower = NumberEncoder::FormatNumber(GameData.LordPower);
    emit changed();
}

void LordPanel::Close()
{
    // While the profile is being sent, further calls end here, so a second press neither sends it
    // again nor closes the panel early.
    if (sending_ || IsClosing())
        return;
    SoundManager::Play(SoundManager::PanelClose);
    if (edit)
        SendAndClose();
    else
        PanelOpen::Close();
}

Task<> LordPanel::SendAndClose()
{
    sending_ = true;
    emit changed();
    co_await SendLordData::Instance->SendData();
    // The base method is called directly, because sending_ is still true and LordPanel::Close()
    // would return without closing.
    PanelOpen::Close();
}

void LordPanel::HandleGender()
{
    SoundManager::Play(SoundManager::Click);
    // This changes the local profile only. The server learns of it when the panel closes, because
    // edit is set.
    GameData.gender = GameData.gender == Gender::Male ? Gender::Female : Gender::Male;
    edit = true;
    emit changed();
}

void LordPanel::HandleCountry()
{
    SoundManager::Play(SoundManager::Open);
    edit = true;
    PanelManager::Instance->Open<EditFlag>()->onConfirm.Set(this, [this] { OnEditorClosed(true); });
}

void LordPanel::HandleEditName()
{
    SoundManager::Play(SoundManager::Open);
    // The name is captured when the editor opens and compared when it closes, so leaving without a
    // rename does not cause a send.
    PanelManager::Instance->Open<EditLordName>()->OnBeforClose.Set(
        this, [this, lastName = GameData.userName] { OnEditorClosed(GameData.userName != lastName); });
}

void LordPanel::HandleEditIcon()
{
    SoundManager::Play(SoundManager::Open);
    PanelManager::Instance->Open<EditLordIcon>()->OnBeforClose.Set(this, [this, lastIageId = GameData.LordIconID] {
        // A photo may have been replaced under the same ID.
        OnEditorClosed(lastIageId >= UIManager::FirstPhotoID || GameData.LordIconID != lastIageId);
    });
}

void LordPanel::OnEditorClosed(bool edited)
{
    SoundManager::Play(SoundManager::Close);
    // An earlier edit must survive a later editor that changed nothing: true || false stays true,
    // where a plain assignment would lose the pending send.
    edit = edit || edited;
    Game::Instance->UpdateUI();
    emit changed();
}

void LordPanel::HandleCopy()
{
    SoundManager::Play(SoundManager::Click);
    Device::SetClipboard(GameData.userID);
}

void LordPanel::HandlePM()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->Open<ViewPMList>();
}

void LordPanel::HandleSetting()
{
    SoundManager::Play(SoundManager::Open);
    PanelManager::Instance->Open<ViewSetting>()->CloseSound = SoundManager::Close;
}

void LordPanel::HandleOpenAchievement()
{
    SoundManager::Play(SoundManager::Open);
    ToggleMainPanel(_openAchievements);
    // A null pointer here means that the press closed the achievements instead of opening them, so
    // there is no panel to attach to.
    if (!_openAchievements)
        return;
    // The mark was worked out when this panel was set up and may be outdated after a visit to the
    // achievements, so it is read again.
    _openAchievements->OnClose.Set(this, [this] {
        achievementsIsNew = AchievementManager::IsCompleted();
        emit changed();
    });
}

void LordPanel::HandleOpenRankingList()
{
    SoundManager::Play(SoundManager::Open);
    ToggleMainPanel(_openRankingList);
}

QString LordPanel::YourName()
{
    return GameData.userName;
}

QString LordPanel::Portrait()
{
    return UIManager::Instance->GetLords(GameData.LordIconID);
}

QString LordPanel::Flag()
{
    return UIManager::Instance->GetFlagSprite(GameData.flag);
}

QString LordPanel::GenderIcon()
{
    return UIManager::GetGenres(GameData.gender);
}

QString LordPanel::IdText()
{
    return GameData.userID;
}

QString LordPanel::VersionText()
{
    return VersionManager::Version;
}

} // namespace corvana
