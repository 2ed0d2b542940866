/*
 * Runs the cave map and the energy display. Loading a save builds the caves, and each switch of
 * the camera to the dungeon refreshes them and scrolls to the last chosen one. A half-second timer
 * and the fight's reports keep the energy current. Caves are handled here by index, while GameData
 * and CaveItem use levels, with LevelStep converting between them.
 */
#include "dungeons/caves/DungeonPanel.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "core/time/EnergyRule.h"
#include "dungeons/caves/CavePanels.h"
#include "dungeons/fight/DungeonManager.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"
#include "dungeons/shop/OpenDungeonShop.h"
#include "persistence/save/GameSaveManager.h"
#include "shell/effects/CurtainManager.h"
#include "shell/panels/CameraManager.h"

namespace corvana {

namespace {

constexpr double EnergyRefreshSeconds = 0.5;
constexpr double MapScrollSeconds = 0.3;
constexpr int LockedCavesShown = 2;
constexpr EnergyRule CaveEnergy{MAX_DUNGEON_ENERGY, TIME_TO_NEW_DUNGEON_ENERGY};

} // namespace

DungeonPanel::DungeonPanel()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Init(); });
    // The count reported by the fight is charged as energy, and the display is updated at once.
    DungeonManager::instance->OnUpdateDungeonCoin.Set(this, [this](int count) {
        UseDungeonEnergy(count);
        UpdateDungeonEnergy();
    });
    Clock::Every(this, EnergyRefreshSeconds, [this] { UpdateDungeonEnergy(); });
    connect(CameraManager::Instance, &CameraManager::changed, this, [this] {
        if (CameraManager::Instance->ShowsDungeon())
            ShowMap();
    });
}

int DungeonPanel::GetCurrentCaveIndex()
{
    // Level 24 gives -1, 25 gives 0 and 60 gives 1. There is no upper cap, so users of the index
    // must limit it to TotalCaves.
    return GameData.Level / LevelStep - 1;
}

CavePositionEnum DungeonPanel::CalculatePosition(int index)
{
    using enum CavePositionEnum;
    static constexpr std::array winding{Right, Center, Left, Center};
    // Repeats every four caves: index 4 is on the right again, like index 0.
    return winding[index % winding.size()];
}

void DungeonPanel::Init()
{
    // The rows must exist before RefreshCaves goes through them.
    GenerateCaveData();
    RefreshCaves();
    DungeonCaveScoreSave::Instance->CheckAndRetryFailedScores();
}

void DungeonPanel::GenerateCaveData()
{
    _caves->Fill(TotalCaves, [](int index) {
        // The reverse of GetCurrentCaveIndex: index 0 needs level 25, and index 32 needs 825.
        return new CaveItem({.Level = LevelStep * (index + 1), .Position = CalculatePosition(index)});
    });
}

void DungeonPanel::RefreshCaves()
{
    // At level 60 the index is 1, so four caves show: two open and two locked. Before level 25
    // just the two locked ones show.
    shownCaves_ = std::min(GetCurrentCaveIndex() + 1 + LockedCavesShown, TotalCaves);
    for (CaveItem* cave : _caves->Rows<CaveItem>())
        cave->RefreshState();
    emit changed();
}

void DungeonPanel::UnlockNextCave()
{
    // Counted from the level as it stands: at level 49 this is cave 1, and four caves show, as
    // RefreshCaves would show at level 50.
    const int next = GetCurrentCaveIndex() + 1;
    if (next >= TotalCaves)
        return;
    shownCaves_ = std::min(next + 1 + LockedCavesShown, TotalCaves);
    emit changed();
    ScrollTo(next);
}

void DungeonPanel::ShowMap()
{
    // Comes first because the scroll checks its target against shownCaves_.
    RefreshCaves();
    ScrollToTargetObject();
}

void DungeonPanel::ScrollToTargetObject()
{
    // The stored value is a level: 75 gives index 2, and 0 gives -1, which leaves the map where it
    // is.
    const int index = GameData.LastDungeonCave / LevelStep - 1;
    if (index >= 0 && index < shownCaves_)
        ScrollTo(index);
}

void DungeonPanel::ScrollTo(int index)
{
    // The map needs a frame to lay itself out.
    Clock::After(this, 0, [this, index] { _caves->FocusOn(index, MapScrollSeconds); });
}

void DungeonPanel::UpdateDungeonEnergy()
{
    Dungeon& dungeon = GameData.Dungeon;
    dungeonEnergyText = QString("x%1").arg(dungeon.Energy);
    // Text and flag are taken before Regenerate, so a regained point appears at the next call.
    rested_ = dungeon.Energy >= MAX_DUNGEON_ENERGY;
    if (!rested_) {
        // EnergyReset is in local time, so the rule must be given local time too.
        const DateTime now = Clock::LocalNow();
        CaveEnergy.Regenerate(dungeon, now);
        dungeonEnergyText +=
            " <br>(<color=#80ed99>" + Timer::FormatTime(CaveEnergy.SecondsToNextPoint(dungeon, now)) + "</color>)";
    }
    // Shared by the other properties, so QML reads the coins and the exhausted flag anew as well.
    emit changed();
}

void DungeonPanel::UseDungeonEnergy(int amount)
{
    CaveEnergy.Spend(GameData.Dungeon, amount, Clock::LocalNow());
}

void DungeonPanel::Back()
{
    // The switch happens inside the fade's callback, and each branch must end the fade itself:
    // LeaveRun with FadeEnd, LeaveMap with ReturnFadeEnd.
    CurtainManager::Instance->ReturnFadeStart([this] {
        if (DungeonManager::instance->IsMonsterGroupShown())
            LeaveRun();
        else
            LeaveMap();
    });
}

void DungeonPanel::LeaveRun()
{
    DungeonManager& fight = *DungeonManager::instance;
    fight.ShowMonsterGroup(false);
    fight.ResetDungeon();
    fight.SaveScore();
    // The map is refreshed before the curtain is told to lift.
    ShowMap();
    CurtainManager::Instance->FadeEnd();
}

void DungeonPanel::LeaveMap()
{
    CameraManager::Instance->SetCamera(CameraManager::CameraType::GUI);
    CurtainManager::Instance->ReturnFadeEnd();
    Game::Instance->ActiveDungeon(false);
}

void DungeonPanel::OpenShop()
{
    // A second call while the shop is shown closes it.
    ToggleCavePanel(openS, CavePanelSound::PanelOpen);
}

bool DungeonPanel::IsExhausted()
{
    return GameData.Dungeon.Energy == 0;
}

QString DungeonPanel::Coins()
{
    return NumberEncoder::FormatNumber(DungeonShop::Balance());
}

} // namespace corvana
