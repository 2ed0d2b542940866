/*
 * Opens the main panels of the navigation bar and works out which button is lit. The public
 * methods pass a remembered pointer to OpenPanel in the header, which first closes the opened
 * panels, then either makes the panel and greets it, or toggles it. Stage changes of a greeted
 * panel come back as changed(), so that QML reads the lit button again.
 */
#include "shell/menu/LowerMenu.h"

#include "core/state/GameData.h"
#include "dungeons/center/OpenAdventurerCenter.h"
#include "dungeons/expeditions/OpenExpeditionPanel.h"
#include "economy/managers/OpenManagersPanel.h"
#include "events/checklist/OpenCheckList.h"
#include "events/package/OpenEvents.h"
#include "events/wheel/OpenSpinOfWheel.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/heroes/OpenHerosPanel.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/OpenChat.h"

namespace corvana {

LowerMenu::LowerMenu()
{
    Clock::Every(this, 0.25, [this] { CheckBackground(); });
}

void LowerMenu::OpenBackpackPanel()
{
    OpenPanel(openBP);
}

void LowerMenu::OpenChatPanel()
{
    OpenPanel(openChatRef);
    // CompleteClose destroys a panel without this flag, so it must be set before the chat is first
    // closed.
    if (openChatRef)
        openChatRef->ICannotDestroy = true;
}

void LowerMenu::OpenHeroPanel()
{
    OpenPanel(openHP);
}

void LowerMenu::OpenWeaponPanel()
{
    OpenPanel(openWP);
}

void LowerMenu::OpenEventPanel()
{
    OpenPanel(openE);
}

void LowerMenu::OpenCheckListPanel(QPointer<OpenCheckList>& remembered)
{
    OpenPanel(remembered);
}

void LowerMenu::OpenSpinOfWheelPanel(QPointer<OpenSpinOfWheel>& remembered)
{
    OpenPanel(remembered);
}

void LowerMenu::OpenManagersPanel()
{
    OpenPanel(openMP);
}

void LowerMenu::OpenShopPanel()
{
    OpenPanel(openA);
}

void LowerMenu::OpenExpeditionPanel()
{
    OpenPanel(openExp);
}

void LowerMenu::CheckBackground()
{
    // The exchange stores the new state and returns the old one, so going from level 0 to 1
    // signals once and later ticks stay silent.
    if (const bool shown = GameData.Level > 0; std::exchange(backgroundShown_, shown) != shown)
        emit changed();
}

bool LowerMenu::Toggle(PanelOpen& panel)
{
    // If CloseOpenedAll has just started closing this panel, IsOpened is still true and this Close
    // does nothing. The result then tells OpenPanel whether to keep the pointer.
    if (panel.ICannotDestroy && !panel.IsOpened)
        panel.Open();
    else
        panel.Close();
    return panel.ICannotDestroy;
}

LowerMenu::Button LowerMenu::LitButton() const
{
    // A closing panel stays shown until its animation ends, so it is ruled out here to let the
    // light move at once.
    const auto shows = [](const PanelOpen* panel) { return panel && panel->IsShown() && !panel->IsClosing(); };
    if (shows(openBP))
        return Button::Backpack;
    if (shows(openHP))
        return Button::Heroes;
    if (shows(openMP))
        return Button::Upgrades;
    if (shows(openChatRef))
        return Button::Chat;
    return Button::Adventure;
}

void LowerMenu::Greet(PanelOpen& panel)
{
    SoundManager::Play(SoundManager::PanelOpen);
    panel.OnBeforClose.Add(this, [] { SoundManager::Play(SoundManager::PanelOpen); });
    connect(&panel, &PanelOpen::stageChanged, this, &LowerMenu::changed);
    // The panel was opened before the connection above existed, so its first stage changes have to
    // be passed on by hand.
    emit changed();
}

} // namespace corvana
