/*
 * Connects the fight with the top bar, the frame clock and the app's lifecycle. Each frame feeds
 * two timers, one for the boss countdown and one for the badge of full income pools. HookFight
 * passes events of the fight on to the Hud, and input goes to the main fight or the dungeon
 * according to two flags in GameData. Changes to the Hud are written to its fields first and then
 * announced with a signal.
 */
#include "core/game/Game.h"

#include "core/fight/AutoClick.h"
#include "core/fight/MonsterLogic.h"
#include "core/game/Hud.h"
#include "core/state/GameData.h"
#include "dungeons/fight/DungeonManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Phrases.h"

namespace corvana {

namespace {

constexpr float BossTickSeconds = 0.25F;
constexpr float BadgeRecountSeconds = 15;

bool IsMainFightShown()
{
    return GameData.ShowMonster && !GameData.ShowDungeon;
}

} // namespace

// Members are initialised in the order the header declares them, so textSpawner must stay declared
// above monsterLogic, which is given a reference to it.
Game::Game()
    : checkListGenerateRewand(std::make_unique<CheckListGenerateDailyTask>()),
      checkListGenerateRewandWeekly(std::make_unique<CheckListGenerateWeeklyTask>()), hud(new Hud(this)),
      textSpawner(new FloatingTextSpawner(this)), monsterLogic(new MonsterLogic(*textSpawner, this)),
      autoClick(new AutoClick(this)), shopCounterBox(new CounterBox(this)), managersCounterBox(new CounterBox(this)),
      backpackCounterBox(new CounterBox(this))
{
    Clock::EveryFrame(this, [this](float deltaTime) { Update(deltaTime); });
    Lifecycle::OnBackground().Add(this, [this] { OnApplicationPause(true); });
    Lifecycle::OnForeground().Add(this, [this] { OnApplicationPause(false); });
    // The level label is built from a translated phrase and has to be rebuilt when the phrases
    // change.
    Phrases::OnChanged().Add(this, [this] { SetLevelUI(); });
}

// Defined here because the unique_ptr members need the complete task types, which the header only
// declares.
Game::~Game() = default;

void Game::Update(float deltaTime)
{
    if (!gameStarted)
        return;

    timer += deltaTime;
    if (timer >= BossTickSeconds) {
        // The excess is dropped: 0.24 s plus a frame of 0.1 s gives one tick and starts again from
        // 0, and a long frame also counts as one tick.
        timer = 0;
        monsterLogic->BossUpdate();
    }
    timer15S += deltaTime;
    if (timer15S >= BadgeRecountSeconds) {
        timer15S = 0;
        CountIncomePools(1000, 1, 500);
    }
}

void Game::OnApplicationPause(bool paused)
{
    // Until the absence before this start has been paid, the loaded leave time is all that records it.
    const bool absenceUnpaid = GameData.GameLoaded && !GameData.offlineTaken;
    // If the app goes to the background after loading but before the payment, the stored leave
    // time stays, so the absence is still counted from its real start.
    if (!paused && gameStarted)
        InitOfflineIncome();
    else if (!absenceUnpaid)
        GameData.lastSaveGameTime = Clock::UtcNow();
}

void Game::HookFight()
{
    // The level label is refreshed before the event is passed on to the listeners of Game.
    monsterLogic->OnNewLevel.Set(this, [this] {
        SetLevelUI();
        OnNewLevel();
    });
    // The next button is on from a kill until the next monster enters.
    monsterLogic->OnMonsterKiled.Set(this, [this] { hud->SetNextButton(true); });
    monsterLogic->OnNewMonster.Set(this, [this] {
        hud->SetNextButton(false);
        GUIMonsterUpdate();
    });
    autoClick->onUpdate.Set(this, [this] { ClickUpdate(); });
}

void Game::Click()
{
    if (IsMainFightShown())
        monsterLogic->Click();
    else
        DungeonManager::instance->AddDamage(false);
}

void Game::ClickUpdate()
{
    if (GameData.ShowMonster)
        monsterLogic->ClickUpdate();
}

void Game::AddDamage(const Decimal& percent)
{
    if (IsMainFightShown())
        monsterLogic->AddDamage(percent);
    else
        DungeonManager::instance->AddDamage(percent);
}

void Game::GoNextLevelMonster()
{
    monsterLogic->GoNextLevelMonster();
}

void Game::GUIMonsterUpdate()
{
    hud->monsterNameText = monsterLogic->GetMonsterName();
    hud->subLevelText = QString("%1/%2").arg(GameData.subLevel).arg(GameData.maxSubLevel);
    hud->bossTimer = monsterLogic->GetMonsterType() == MonsterType::Boss;
    emit hud->fightChanged();
}

void Game::ShowMonster(bool show)
{
    GameData.ShowMonster = show;
    hud->monsterParent = show;
    emit hud->fightChanged();
}

void Game::ActiveDungeon(bool show)
{
    // Both flags are set together, so either the dungeon or the main fight is on. ShowMonster
    // comes last because it sends the signal.
    GameData.ShowDungeon = show;
    ShowMonster(!show);
}

void Game::SetEventMonster()
{
    hud->eventMonster = GameData.eventMonster;
    emit hud->fightChanged();
}

void Game::ShowEvent(bool show)
{
    hud->eventParent = show;
    emit hud->fightChanged();
}

} // namespace corvana
