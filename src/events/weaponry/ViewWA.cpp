/*
 * Keeps the main screen button current: loading a save, a remote setting and closing the board
 * panel each lead to UpdateGUI, which recounts the waiting rewards.
 */
#include "events/weaponry/ViewWA.h"

#include "core/state/GameData.h"
#include "events/weaponry/WeaponryAppreciationPanel.h"
#include "persistence/remote/Load.h"
#include "persistence/save/GameSaveManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewWA::ViewWA()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { UpdateGUI(); });
    Load::Instance->weaponryAppreciation.Add(this, [this](bool shown) {
        shown_ = shown;
        UpdateGUI();
    });
}

void ViewWA::OpenWeaponryAppreciation()
{
    if (!GameData.wAData)
        return;
    SoundManager::Play(SoundManager::Click);
    WARewards::EnsureRewardState(*GameData.wAData);
    PanelManager::Instance->OpenPanel(weaponryAppreciationPanel);
    // Set after OpenPanel, which fills in the panel pointer. Claims made in the panel then show in
    // the count.
    weaponryAppreciationPanel->OnBeforClose.Set(this, [this] { UpdateGUI(); });
}

void ViewWA::UpdateGUI()
{
    if (GameData.wAData) {
        icon_ = WATheme::Icon(GameData.wAData->Type);
        CalculatToCollect();
    }
    // Sent even without an event, because shown_ may have changed.
    emit changed();
}

void ViewWA::CalculatToCollect()
{
    WAData& event = *GameData.wAData;
    WARewards::EnsureRewardState(event);
    // Level is derived from the saved tiles before the rewards are counted.
    event.Level = Board::HighestLevel(event.Cells);
    count_ = WARewards::CountWaitingMilestones(event) + WARewards::CountWaitingLevels(event);
}

} // namespace corvana
