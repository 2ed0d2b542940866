/*
 * Runs the fight in a cave: monsters with hit points and a countdown, grouped into levels. Init
 * sets up a run, and the frame update then drives the clock and the pets' hits, but only while
 * monsterStatus is Live. A kill sets Defeated, pays and saves, and starts the shrinking effect;
 * its end brings the next monster, and the end of the expanding effect sets Live again. When the
 * time runs out the status becomes TimeOut, which stops the clock and the hits.
 */
#include "dungeons/fight/DungeonManager.h"

#include "base/NumberFormat.h"
#include "core/fight/CriticalHit.h"
#include "core/monsters/MonstarsManager.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "dungeons/caves/CavePets.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/items/BackpackManager.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/sound/SoundManager.h"

#include <QQuickItem>

#include <cmath>

namespace corvana {

namespace {

constexpr float CountdownStepSeconds = 0.1F;
constexpr float PetHitSeconds = 1;
constexpr int LevelsPerExtraMonster = 10;
constexpr int MostMonstersPerLevel = 5;
constexpr int FlyingCoinCount = 3;

} // namespace

DungeonManager::DungeonManager()
{
    // The next monster is filled in when the old one has shrunk away, so the swap is not seen on
    // the old picture.
    monsterEffects->onShrinkEnd.Set(this, [this] {
        monsterEffects->ExpandAndFadeIn();
        NextMonster();
    });
    // Until this point the new monster takes no hits and its clock stands still.
    monsterEffects->onExpandEnd.Set(this, [this] { monsterStatus = MonsterStatusEnum::Live; });
    Clock::EveryFrame(this, [this](float deltaTime) { Update(deltaTime); });
}

void DungeonManager::Init(int caveLevel, bool newGame)
{
    // Cancels effects of an earlier run first, as their end would otherwise move this run on to
    // another monster.
    ResetDungeon();
    CurrentCaveLevel = caveLevel;
    const DungeonScore* stored = DungeonCaveScoreSave::Find(caveLevel);
    const DungeonScore start = stored && !newGame ? *stored : DungeonScore();
    // The best level is kept even for a new game, so levels below it pay no coins again.
    BestLevel = stored ? stored->BestLevel : 0;
    Score = start.Score;
    scoreText = QString::number(Score);
    currentLvl = start.Level % LevelsPerExtraMonster;
    monsterStatus = MonsterStatusEnum::Live;
    isInit = true;

    // EnterLevel sets the most hit points and the monsters per level, which ReviveMonster reads.
    EnterLevel(start.Level);
    ReviveMonster();
    itemHolder->Init();
    pets_ = CavePets::Looks();
    emit started();
}

void DungeonManager::ResetDungeon()
{
    monsterEffects->Cancel();
    isInit = false;
    monsterStatus = MonsterStatusEnum::TimeOut;
    timeAccumulator = 0;
    dpsAccumulator = 0;
}

void DungeonManager::SaveScore() const
{
    DungeonCaveScoreSave::Instance->SaveScore(CurrentCaveLevel, Score, Level);
}

Decimal DungeonManager::CalculateMaxMonsterHP(int level) const
{
    // The division is between whole numbers, so the base rises in steps of seven caves: caves 0 to
    // 6 have 500, and cave 10 has 1 * 100 + 500 = 600.
    const Decimal base = CurrentCaveLevel / 7 * 100 + 500;
    return (base * Decimal::FromDouble(std::pow(MonsterHPMultiple, level))).Truncate();
}

void DungeonManager::Update(float deltaTime)
{
    if (!isInit || monsterStatus != MonsterStatusEnum::Live)
        return;

    timeAccumulator += deltaTime;
    if (timeAccumulator >= CountdownStepSeconds)
        CountDown();
    // If the countdown has just run out, a pet hit due in the same frame is turned away by
    // TakesHits.
    dpsAccumulator += deltaTime;
    if (dpsAccumulator >= PetHitSeconds) {
        dpsAccumulator = 0;
        AddDamage(true);
    }
}

void DungeonManager::CountDown()
{
    // Takes off all the time gathered, not just the step, and empties the accumulator: after 0.13
    // seconds, 0.13 are taken off. The result stops at 0.
    MonsterTime = std::max(0.0F, MonsterTime - std::exchange(timeAccumulator, 0));
    emit timeChanged();
    if (MonsterTime > 0)
        return;
    monsterStatus = MonsterStatusEnum::TimeOut;
    SaveScore();
    emit changed();
}

bool DungeonManager::TakesHits() const
{
    return monsterStatus == MonsterStatusEnum::Live && GameData.Dungeon.Energy > 0;
}

void DungeonManager::AddDamage(bool tick)
{
    // A tick is the pets' hit with DPS, in yellow; otherwise it is a hit with Damage, in red. Both
    // can be critical.
    if (TakesHits())
        Hit(RollCritical(tick ? DPS : Damage, Critical), tick ? FloatingTextSpawner::Yellow : FloatingTextSpawner::Red);
}

void DungeonManager::AddDamage(const Decimal& percent)
{
    // The share is of the hit points left, not of the full amount: 10 percent of 1000 takes 100,
    // and the next takes 90. A negative percentage does no damage.
    if (TakesHits())
        Hit(std::max<Decimal>(CurrentMonsterHP * (percent / 100), 0), FloatingTextSpawner::Red);
}

void DungeonManager::Hit(const Decimal& damage, const QColor& color)
{
    // Stopping at exactly 0 is what makes the comparison below find the kill, however large the
    // hit.
    CurrentMonsterHP = std::max<Decimal>(CurrentMonsterHP - damage, 0);
    monster->Click();
    textSpawner->SpawnFloatingText("-" + NumberEncoder::FormatNumber(damage), color);
    if (CurrentMonsterHP == 0) {
        // Set before anything is paid, so that TakesHits refuses further hits and one monster
        // cannot be defeated twice.
        monsterStatus = MonsterStatusEnum::Defeated;
        OnUpdateDungeonCoin(1);
        Defeated();
        monster->Kill();
    }
    SoundManager::Play(SoundManager::Punch);
    AchievementManager::Instance->AddAchievement(AchievementEnum::TapMonster, 1);
    ShowHitPoints();
}

void DungeonManager::Defeated()
{
    // Whole seconds left count as points: at level 3 with 12.7 seconds left, 12 + 30 + 10 = 52.
    Score += static_cast<int>(MonsterTime) + Level * 10 + 10;
    scoreText = StringExtensions::NumberFormat(Score);
    monsterEffects->ShrinkAndFadeOut();
    // Coins come only from levels at or above the best one known when the run began.
    if (Level >= BestLevel)
        PayCoin();
    SaveScore();
}

void DungeonManager::PayCoin()
{
    ++GameData.Dungeon.Coins;
    // The coin is counted in GameData and in the backpack, so both have to change together.
    BackpackManager::Instance->AddConsumable(1, BacpackItemEnum::DungeonCoin);
    // Only the flying coins need an item on the screen; the coin itself is already paid.
    if (const auto* source = qobject_cast<QQuickItem*>(coinSource_))
        ResourceSpawner::Instance->SpawnDungeonCoin(source->mapToScene(source->boundingRect().center()),
                                                    FlyingCoinCount);
}

void DungeonManager::NextMonster()
{
    // currentLvl counts from 0 within the level. With two monsters, the second kill raises it to 2
    // and the next level begins.
    if (++currentLvl >= MaxCurrentLevel) {
        currentLvl = 0;
        EnterLevel(Level + 1);
    }
    ReviveMonster();
}

void DungeonManager::EnterLevel(int level)
{
    Level = level;
    // Levels 0 to 9 have one monster, 10 to 19 two, and from 40 on there are five.
    MaxCurrentLevel = std::min(level / LevelsPerExtraMonster + 1, MostMonstersPerLevel);
    MaxMonsterHP = CalculateMaxMonsterHP(level);
    const Monster kind = MonstarsManager::GetFullMonster(level);
    monsterNameText = kind.Name;
    monsterPicture_ = MonstarsManager::GetMonsterSpriteID(kind.SpriteID);
}

void DungeonManager::ReviveMonster()
{
    CurrentMonsterHP = MaxMonsterHP;
    MonsterTime = SecondsPerMonster;
    // The bar counts monsters from 1, while currentLvl starts at 0.
    segmentedProgressBar->SetProgress(currentLvl + 1, MaxCurrentLevel);
    ShowHitPoints();
    emit timeChanged();
}

void DungeonManager::ShowHitPoints()
{
    progress->SetProgress(CurrentMonsterHP, MaxMonsterHP);
    emit changed();
}

void DungeonManager::ShowMonsterGroup(bool shown)
{
    MonsterGroup = shown;
    emit changed();
}

QString DungeonManager::TimerText() const
{
    return NumberFormat::Fixed(MonsterTime, 1);
}

} // namespace corvana
