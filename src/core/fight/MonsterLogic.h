#pragma once

#include "base/BigInt.h"
#include "base/Callback.h"
#include "core/fight/MonsterLevel.h"
#include "platform/Clock.h"
#include "shell/effects/FloatingTextSpawner.h"

namespace corvana {

enum class MonsterState { Waiting, Fight, Win, Lost, Dead };
enum class BossState { Waiting, Fight, Lost, Win };

/// The rules of the main-screen fight: hits, kills, the step to the next monster and the boss countdown.
class MonsterLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by Game")
    Q_PROPERTY(corvana::MonsterLevel* view READ View CONSTANT)
    Q_PROPERTY(double hitPointShare MEMBER progress NOTIFY hitPointsChanged)
    Q_PROPERTY(QString hitPoints MEMBER progressValue NOTIFY hitPointsChanged)
    Q_PROPERTY(QString bossTime MEMBER bossTimerText NOTIFY bossTimeChanged)
    Q_PROPERTY(double bossTimeShare READ BossTimeShare NOTIFY bossTimeChanged)

public:
    MonsterLogic(FloatingTextSpawner& spawner, QObject* parent);

    Callback<> OnMonsterKiled;
    Callback<> OnNewMonster;
    Callback<> OnNewLevel;

    double progress = 1;
    QString progressValue;
    QString bossTimerText;

    void Init();
    /// Brings in the monster at the saved position, which also decides the level.
    void InitMonster();
    /// Makes the row at the player's position current.
    void SetMonster();

    /// One tap.
    void Click();
    /// One automatic hit.
    void ClickUpdate();
    /// A hit of that percentage of the remaining hit points.
    void AddDamage(const Decimal& percent);
    /// The next arrow; false while the monster lives or a slide runs.
    bool GoNextLevelMonster();

    void BossUpdate();
    void SetBossTime(float seconds);

    Decimal GetMonsterHP() const { return monsterLevel.GetCurrentMonsterHP(); }
    /// The money for one kill, bonus time included.
    BigInt GetMonsterCoins() const;
    MonsterType GetMonsterType() const;
    QString GetMonsterName() const { return monsterLevel.GetCurrentMonsterName(); }
    QString MonsterName() const { return monsterLevel.CurrentMonster ? GetMonsterName() : "Unknown"; }
    int CurrentMonsterID() const { return monsterLevel.CurrentMonster ? monsterLevel.CurrentMonster->ID : -1; }
    int CurrentMonsterLevel() const { return monsterLevel.CurrentMonster ? monsterLevel.CurrentMonster->Level : 0; }
    MonsterState GetMonsterState() const { return monsterState; }
    bool IsMonsterDefeated() const { return currentMonsterHP <= 0; }
    bool IsBossLost() const { return IsBoss() && monsterState == MonsterState::Lost; }

    MonsterLevel* View() { return &monsterLevel; }
    double BossTimeShare() const;

signals:
    void hitPointsChanged();
    void bossTimeChanged();

private:
    bool IsBoss() const { return GetMonsterType() == MonsterType::Boss; }
    void ApplyDamage(Decimal damage, bool automatic);
    void OnMonsterDefeated();
    void OnMonsterUpdate(const Decimal& damage, bool automatic);
    void ShowHitPoints();

    void Waiting();
    void HandleMonsterDefeat();
    void SafeGoNextLevel() { GoNextLevelMonster(); }
    void Repeat();

    void BossRepeat();
    void ResetFromBossLost();

    FloatingTextSpawner& textSpawner;
    MonsterLevel monsterLevel;

    /// The full hit points of the monster that the game started with.
    Decimal currentMonsterHP;
    MonsterState monsterState = MonsterState::Waiting;
    BossState bossState = BossState::Waiting;
    float bossTimeValue = 0;
    double nextUpdateTime = 0;
    bool waiting = false;
    bool clickNext = false;
    ClockTimer waitRoutine;
    ClockTimer bossLostRoutine_;
};

} // namespace corvana
