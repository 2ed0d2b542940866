#include "shell/settings/ViewSetting.h"

#include "core/state/GameData.h"
#include "economy/giftcodes/ViewGiftCode.h"
#include "shell/account/ViewConfirmDelete.h"
#include "shell/account/ViewConnectAccounts.h"
#include "shell/panels/PanelManager.h"
#include "shell/settings/ViewBugFeedback.h"
#include "shell/settings/ViewLanguage.h"
#include "shell/settings/ViewSettingExtra.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/LordPanel.h"

namespace corvana {

namespace {

template <class Panel>
void ClickAndOpen()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->Open<Panel>();
}

void RefreshProfilePanel()
{
    if (PanelOpen* profile = PanelManager::Instance->FindByID(LordPanel::PanelID))
        profile->Init();
}

} // namespace

void ViewSetting::Init()
{
    // The server's answer may come after the linking panel has closed.
    SignInManager::Instance->OnChanged.Add(this, [this] { emit changed(); });
}

void ViewSetting::Language()
{
    ClickAndOpen<ViewLanguage>();
}

void ViewSetting::Setting()
{
    ClickAndOpen<ViewSettingExtra>();
}

void ViewSetting::DeleteAccound()
{
    ClickAndOpen<ViewConfirmDelete>();
}

void ViewSetting::BugFeedback()
{
    ClickAndOpen<ViewBugFeedback>();
}

void ViewSetting::GiftCode()
{
    ClickAndOpen<ViewGiftCode>();
}

void ViewSetting::ConnectAccounts()
{
    // Not this menu's callback: it may be closed by the time the other save has arrived.
    PanelManager::Instance->Open<ViewConnectAccounts>()->OnReload.Set(PanelManager::Instance, &RefreshProfilePanel);
}

bool ViewSetting::IsGoogleNew()
{
    return GameData.googleID.isEmpty();
}

} // namespace corvana
