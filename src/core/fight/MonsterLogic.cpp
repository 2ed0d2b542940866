/*
 * Runs the main fight from hit to reward to next monster. Taps, automatic hits and percentage hits
 * meet in ApplyDamage, which lowers GameData.currentMonsterHP and hands a kill to
 * OnMonsterDefeated. After a pause the fight moves on by itself or waits for the player, depending
 * on AutoNextLevel. Each monster enters through SetMonster, which resets state, hit points, reward
 * and boss clock from the row at globalSubLevel. A boss whose time runs out blocks further damage
 * until delayed calls have set the player back.
 */
#include "core/fight/MonsterLogic.h"

#include "core/fight/CriticalHit.h"
#include "core/fight/DefeatedHolder.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/unlocks/TurningOnGameElements.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/train/TicketSystem.h"
#include "shell/sound/SoundManager.h"
#include "social/announcements/PlayerUpdateLevel.h"

#include <algorithm>

namespace corvana {

namespace {

constexpr double KillPauseSeconds = 1;
constexpr float updateInterval = 0.1F;
constexpr double BossRepeatSeconds = 3;
constexpr double BossResetSeconds = 1;
constexpr int LostBossSetback = 10;

float FullBossTime()
{
    return static_cast<float>(GameData.MaxBosTime + GameData.BossTimeItem);
}

} // namespace

MonsterLogic::MonsterLogic(FloatingTextSpawner& spawner, QObject* parent) : QObject(parent), textSpawner(spawner) {}

// Until this has run the state is Waiting, in which Click deals no damage and GoNextLevelMonster
// refuses.
void MonsterLogic::Init()
{
    monsterState = MonsterState::Fight;
}

void MonsterLogic::InitMonster()
{
    // A boss lost just before a switch of accounts must not set the other account back.
    bossLostRoutine_.Cancel();
    monsterLevel.Init();
    SetMonster();
    monsterLevel.ResetMonster();
    currentMonsterHP = GetMonsterHP();
}

void MonsterLogic::SetMonster()
{
    // A pause still running belongs to the monster being replaced and must not call Waiting() for
    // the new one.
    waitRoutine.Cancel();
    monsterState = MonsterState::Fight;
    monsterLevel.SetCurrentMonster(GameData.globalSubLevel);
    const Monster row = *monsterLevel.CurrentMonster;
    DefeatedHolder::Instance->Delete();

    // The exchange stores the new level before the callback runs, so the handler reads the new
    // value; an unchanged level raises nothing.
    if (std::exchange(GameData.Level, row.Level) != row.Level)
        OnNewLevel();

    GameData.currentMonsterHP = GetMonsterHP();
    ShowHitPoints();
    GameData.maxSubLevel = MonstarsManager::CountOnLevel(row.Level);
    GameData.subLevel = row.SubLevel;
    // The reward is worked out on entry, and the kill pays this stored amount.
    GameData.currentAddDolars = GetMonsterCoins();
    // The handler set by Game reads the sub-level numbers for the top bar, so they are written
    // first.
    OnNewMonster();

    if (IsBoss()) {
        // Going back to Fight also lifts the block that ApplyDamage puts on a lost boss.
        bossState = BossState::Fight;
        bossTimeValue = FullBossTime();
        SetBossTime(bossTimeValue);
    }
    TurningOnGameElements::Self->Check();
}

BigInt MonsterLogic::GetMonsterCoins() const
{
    return monsterLevel.CurrentMonster ? monsterLevel.CurrentMonster->Coins * GameData.Timer : BigInt();
}

MonsterType MonsterLogic::GetMonsterType() const
{
    return monsterLevel.CurrentMonster ? monsterLevel.CurrentMonster->Type : MonsterType::Normal;
}

void MonsterLogic::Click()
{
    // Once the pause after a kill is over, a tap clears the wait, and HandleMonsterDefeat below
    // can then act on the dead monster.
    if (clickNext)
        waiting = false;
    if (monsterState == MonsterState::Waiting)
        return;

    SoundManager::Play(SoundManager::Punch);
    ApplyDamage(CurrencyManager::Instance->Damage(), false);
    HandleMonsterDefeat();
    AchievementManager::Self->AddAchievement(AchievementEnum::TapMonster, 1);
}

void MonsterLogic::ClickUpdate()
{
    const Decimal damage = CurrencyManager::Instance->DPS();
    if (damage <= 0)
        return;
    ApplyDamage(damage, true);
    HandleMonsterDefeat();
}

void MonsterLogic::AddDamage(const Decimal& percent)
{
    // With 200 hit points left, 25 percent makes a hit of 50, before the critical roll in
    // ApplyDamage.
    ApplyDamage(GameData.currentMonsterHP * (percent / 100), false);
}

void MonsterLogic::ApplyDamage(Decimal damage, bool automatic)
{
    // The check for zero hit points keeps a dead monster from being killed, and paid for, a second
    // time.
    if ((IsBoss() && bossState == BossState::Lost) || GameData.currentMonsterHP <= 0)
        return;

    damage = RollCritical(damage, GameData.Critical);
    GameData.currentMonsterHP -= damage;
    if (GameData.currentMonsterHP <= 0) {
        // Hit points and state are settled before OnMonsterDefeated, because that can bring in the
        // next monster at once; setting them afterwards would mark the new monster as dead.
        GameData.currentMonsterHP = 0;
        monsterState = MonsterState::Dead;
        OnMonsterDefeated();
        waiting = true;
        clickNext = false;
        DefeatedHolder::Instance->Delete();
        TicketSystem::CheckForTicketReward(GameData.Level + 1);
    }
    OnMonsterUpdate(damage, automatic);
}

void MonsterLogic::OnMonsterDefeated()
{
    PlayerUpdateLevel::Self->Send();
    OnMonsterKiled();
    monsterLevel.ShowDefeated();
    if (GameData.ShowMonster) {
        DefeatedHolder::Instance->Create();
        TurningOnGameElements::Self->Check();
    }
    CurrencyManager::Instance->AddDollars(GameData.currentAddDolars, false);
    ++GameData.GlobalMonsterKills;

    if (GameData.ShowMonster)
        monsterLevel.monster->Kill();
    // With the fight hidden and automatic advance on, the next monster comes without the pause.
    if (!GameData.ShowMonster && GameData.AutoNextLevel)
        SafeGoNextLevel();
    else
        waitRoutine = Clock::After(this, KillPauseSeconds, [this] { Waiting(); });
}

void MonsterLogic::OnMonsterUpdate(const Decimal& damage, bool automatic)
{
    monsterLevel.monster->Click();
    Game::Instance->UpdateUI();
    if (GameData.ShowMonster) {
        const QColor color = automatic ? FloatingTextSpawner::Yellow : FloatingTextSpawner::Red;
        textSpawner.SpawnFloatingText("-" + NumberEncoder::FormatNumber(damage), color);
    }
    ShowHitPoints();
}

void MonsterLogic::ShowHitPoints()
{
    const Decimal full = GetMonsterHP();
    // 50 of 200 hit points give 0.25. The clamp holds the share at 1 if ReduceMonsterHP grows and
    // the full value drops below what is left.
    progress = full > 0 ? std::clamp((GameData.currentMonsterHP / full).ToDouble(), 0.0, 1.0) : 0;
    progressValue = GameData.currentMonsterHP.ToString() + " HP";
    emit hitPointsChanged();
}

void MonsterLogic::Waiting()
{
    clickNext = true;
    // The wait is cleared even if the step is refused, so the next hit tries again through
    // HandleMonsterDefeat. Without automatic advance it lasts until a tap.
    if (GameData.AutoNextLevel) {
        waiting = false;
        SafeGoNextLevel();
    }
}

void MonsterLogic::HandleMonsterDefeat()
{
    if (monsterState != MonsterState::Dead || waiting)
        return;
    if (GameData.AutoNextLevel)
        SafeGoNextLevel();
    else if (!IsBoss())
        Repeat();
}

bool MonsterLogic::GoNextLevelMonster()
{
    if (monsterState == MonsterState::Waiting || monsterLevel.MonsterMove || GameData.currentMonsterHP > 0)
        return false;
    // A reset slide does not raise MonsterMove, so one may still be running. Finishing it at
    // position 7 loads 8 into the waiting slot, which is the monster the increment then makes
    // current.
    monsterLevel.CompleteSlide();
    ++GameData.globalSubLevel;
    SetMonster();
    monsterLevel.MoveToNext();
    return true;
}

void MonsterLogic::Repeat()
{
    if (GameData.currentMonsterHP > 0)
        return;
    monsterLevel.ResetMonster();
    SetMonster();
}

void MonsterLogic::BossUpdate()
{
    // A killed boss has been paid for; without automatic advance it waits for the next button and cannot be lost.
    if (!IsBoss() || GameData.currentMonsterHP <= 0)
        return;

    // The ticks come every 0.25 s and take 0.1 off, so the shown seconds run slower than real ones.
    if (Clock::Time() >= nextUpdateTime) {
        bossTimeValue -= updateInterval;
        nextUpdateTime = Clock::Time() + updateInterval;
        SetBossTime(bossTimeValue);
    }
    // While time is left the exchange is not reached. The first tick at zero turns Fight into Lost
    // and goes on; later ticks find Lost and stop, so the loss is handled once.
    if (bossTimeValue > 0 || std::exchange(bossState, BossState::Lost) != BossState::Fight)
        return;

    if (GameData.ShowMonster)
        DefeatedHolder::Instance->CreateYouLost();
    // The setback comes 3 + 1 = 4 seconds after the loss. Both steps use the same timer member, so
    // one Cancel stops whichever is pending.
    bossLostRoutine_ = Clock::After(this, BossRepeatSeconds, [this] { BossRepeat(); });
}

void MonsterLogic::SetBossTime(float seconds)
{
    // Subtracting 0.1 at a time can end slightly below zero, which is shown as 0.0s.
    bossTimerText = QString::number(std::max(seconds, 0.0F), 'f', 1) + "s";
    emit bossTimeChanged();
}

double MonsterLogic::BossTimeShare() const
{
    return std::clamp(bossTimeValue / FullBossTime(), 0.0F, 1.0F);
}

void MonsterLogic::BossRepeat()
{
    if (IsBoss())
        bossLostRoutine_ = Clock::After(this, BossResetSeconds, [this] { ResetFromBossLost(); });
}

void MonsterLogic::ResetFromBossLost()
{
    monsterLevel.CompleteSlide();
    // Position 57 goes back to 47, and position 4 stops at 0. ResetMonster and SetMonster below
    // both read the new value.
    GameData.globalSubLevel = std::max(GameData.globalSubLevel - LostBossSetback, 0);
    if (GameData.ShowMonster)
        DefeatedHolder::Instance->DestroyCreatedYouLost();
    monsterLevel.ResetMonster();
    SetMonster();
}

} // namespace corvana
