/*
 * Runs the merge board: a swipe or a deletion changes the Board, costs energy and is copied back
 * into GameData.wAData. Merges report through onMerged to ScoreMerge, which adds points and raises
 * the highest level. A half-second timer regenerates energy and rebuilds the texts, and the
 * changed signal makes QML read them again. Init needs the event data to be present, since later
 * steps such as TimerUpdate use it unchecked.
 */
#include "events/weaponry/WeaponryAppreciationPanel.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "events/weaponry/OpenAppreciationOrder.h"
#include "events/weaponry/OpenAppreciationPackage.h"
#include "events/weaponry/OpenWARanking.h"
#include "events/weaponry/SendScore.h"
#include "events/weaponry/WAEnergy.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

WeaponryAppreciationPanel::WeaponryAppreciationPanel()
{
    HelpKey = "Help.WA";
    board.onMerged.Set(this, [this](int level) { ScoreMerge(level); });
}

void WeaponryAppreciationPanel::Init()
{
    // Returning here also leaves the timer unstarted, whose handler dereferences wAData.
    if (!GameData.wAData) {
        Log::Error("Diduzede Rivoderadedu cannot be opened because its runtime data or board is missing.");
        return;
    }
    WAData& event = *GameData.wAData;
    titleKey_ = WATheme::TitleKey(event.Type);
    icon_ = WATheme::Icon(event.Type);
    board.Load(event.Cells, event.Type);
    // Until this recount a freshly loaded record has Level 1, at which no unclaimed level reward
    // is within reach.
    event.Level = Board::HighestLevel(event.Cells);
    rewardManager.Init();
    deleteObj = board.CountEmpty() == 0;
    CheckAOIsNew();
    TimerUpdate();
    Clock::Every(this, 0.5, [this] { TimerUpdate(); });
}

void WeaponryAppreciationPanel::Close()
{
    PanelOpen::Close();
    SendPoints();
}

void WeaponryAppreciationPanel::EndSwipe(QPointF distance)
{
    using enum Board::Direction;
    // A drag of (40, 40) is about 57 units long and passes, though neither axis reaches 50. Equal
    // distances count as vertical.
    if (std::hypot(distance.x(), distance.y()) < swipeThreshold)
        Log::Info("Swipe too short");
    else if (std::abs(distance.x()) > std::abs(distance.y()))
        HandleSwipe(distance.x() > 0 ? Right : Left);
    else
        HandleSwipe(distance.y() < 0 ? Up : Down);
}

void WeaponryAppreciationPanel::HandleSwipe(Board::Direction direction)
{
    if (!GameData.wAData)
        return;
    if (GameData.wAData->Energy < MoveEnergy) {
        Log::Info("Not enough energy to perform the action!");
        return;
    }
    // A false result ends the swipe before any energy is spent or a tile is added.
    if (!board.CompressAndMerge(direction))
        return;
    UseDungeonEnergy(MoveEnergy);
    board.SpawnNewItem();
    // Saving after the spawn puts the new tile into the record as well.
    Save();
    deleteObj = board.CountEmpty() == 0;
    CheckAOIsNew();
}

void WeaponryAppreciationPanel::ScoreMerge(int level)
{
    WAData& event = *GameData.wAData;
    event.Points += 2 * CellItem::LabelOf(level);
    // Level only rises here: deleting the highest tile does not lower it until Init recounts the
    // cells.
    if (level > event.Level) {
        event.Level = level;
        rewardManager.UpdateReward();
    }
}

void WeaponryAppreciationPanel::DestroyItem()
{
    // Below 10 energy the delete mode stays off, so TapCell needs no energy check of its own.
    deleting_ = GameData.wAData->Energy >= DeleteEnergy;
    emit changed();
}

void WeaponryAppreciationPanel::TapCell(int x, int y)
{
    // The exchange ends the delete mode on the first tap, whatever it hits. Energy is charged only
    // if Remove succeeds.
    if (std::exchange(deleting_, false) && board.Remove({x, y})) {
        UseDungeonEnergy(DeleteEnergy);
        Save();
    }
    emit changed();
}

void WeaponryAppreciationPanel::UseDungeonEnergy(int amount)
{
    WAEnergy.Spend(*GameData.wAData, amount, Clock::UtcNow());
    // Shows the new energy at once instead of at the next timer tick.
    TimerUpdate();
}

void WeaponryAppreciationPanel::Save()
{
    GameData.wAData->Cells = board.Cells();
}

void WeaponryAppreciationPanel::TimerUpdate()
{
    WAData& event = *GameData.wAData;
    const DateTime now = Clock::UtcNow();
    // Regeneration comes first, so that the texts below include points gained just now.
    WAEnergy.Regenerate(event, now);

    timerText = Timer::FormatTimeLong((event.EventEnd - now).WholeSeconds());
    timerEnergyText.clear();
    // With full energy no further point is coming, so the countdown stays empty.
    if (event.Energy < MAX_WA_ENERGY)
        timerEnergyText =
            "<color=#80ed99>" + Timer::FormatTime(WAEnergy.SecondsToNextPoint(event, now)) + "</color> +1";
    energyText = QString("%1/%2").arg(event.Energy).arg(MAX_WA_ENERGY);
    energyShare_ = static_cast<double>(event.Energy) / MAX_WA_ENERGY;
    pointsText = Language::Format("WA.Points", event.Points);
    emit changed();
}

void WeaponryAppreciationPanel::CheckAOIsNew()
{
    isNew = WARewards::CountWaitingMilestones(*GameData.wAData) > 0;
    emit changed();
}

void WeaponryAppreciationPanel::OpenAO()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->OpenPanel(openAppreciationOrder);
    // The pointer has to be set by OpenPanel before handlers can be attached. Claims made in that
    // panel can change the mark, hence the recheck when it closes.
    openAppreciationOrder->OnGetMore.Set(this, [this] { OpenAP(); });
    openAppreciationOrder->OnBeforClose.Set(this, [this] { CheckAOIsNew(); });
}

void WeaponryAppreciationPanel::OpenAP()
{
    PanelManager::Instance->OpenPanel(openAppreciationPackage);
}

void WeaponryAppreciationPanel::OpenRanking()
{
    SoundManager::Play(SoundManager::Click);
    SendPoints();
    PanelManager::Instance->OpenPanel(openWARanking);
}

void WeaponryAppreciationPanel::SendPoints()
{
    // If OpenRanking has sent 120 points, Close sends nothing unless the total has grown since.
    if (!GameData.wAData || GameData.wAData->Points <= LastSendScore)
        return;
    LastSendScore = GameData.wAData->Points;
    SendScore::Instance->Send(LastSendScore);
}

} // namespace corvana
