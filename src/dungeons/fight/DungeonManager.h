#pragma once

#include "base/Decimal.h"
#include "base/Service.h"
#include "dungeons/fight/DungeonMonsterEffects.h"
#include "dungeons/fight/ItemHolder.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/SegmentedProgressBar.h"
#include "shell/effects/FloatingTextSpawner.h"
#include "shell/effects/ScalingSprite.h"

#include <QPointer>
#include <QVariantList>

namespace corvana {

enum class MonsterStatusEnum { Live, Defeated, TimeOut };

/// A cave run: the pets fight monster after monster, until one of them outlasts its time.
class DungeonManager : public QObject, public Service<DungeonManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool shown READ IsMonsterGroupShown NOTIFY changed)
    Q_PROPERTY(int caveLevel MEMBER CurrentCaveLevel NOTIFY changed)
    Q_PROPERTY(int shownLevel READ ShownLevel NOTIFY changed)
    Q_PROPERTY(QString score MEMBER scoreText NOTIFY changed)
    Q_PROPERTY(QString monsterNameText MEMBER monsterNameText NOTIFY changed)
    Q_PROPERTY(QString monsterPicture MEMBER monsterPicture_ NOTIFY changed)
    Q_PROPERTY(QString progressValue READ ProgressValue NOTIFY changed)
    Q_PROPERTY(bool timedOut READ IsTimedOut NOTIFY changed)
    Q_PROPERTY(QVariantList pets MEMBER pets_ NOTIFY started)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY timeChanged)
    Q_PROPERTY(float timeShare READ TimeShare NOTIFY timeChanged)
    Q_PROPERTY(corvana::ProgressBar* progress MEMBER progress CONSTANT)
    Q_PROPERTY(corvana::SegmentedProgressBar* segmentedProgressBar MEMBER segmentedProgressBar CONSTANT)
    Q_PROPERTY(corvana::FloatingTextSpawner* textSpawner MEMBER textSpawner CONSTANT)
    Q_PROPERTY(corvana::ScalingSprite* monster MEMBER monster CONSTANT)
    Q_PROPERTY(corvana::DungeonMonsterEffects* monsterEffects MEMBER monsterEffects CONSTANT)
    Q_PROPERTY(corvana::ItemHolder* itemHolder MEMBER itemHolder CONSTANT)
    /// The item that coins fly from, set by the template.
    Q_PROPERTY(QObject* coinSource MEMBER coinSource_ NOTIFY changed)

public:
    static inline auto& instance = Instance;
    static constexpr float SecondsPerMonster = 30;
    static constexpr double MonsterHPMultiple = 1.01;

    DungeonManager();

    // The pets' sums, written by the cave's entrance.
    Decimal Damage;
    Decimal DPS;
    float Critical = 0;
    Decimal Defence;

    MonsterStatusEnum monsterStatus = MonsterStatusEnum::Live;
    int CurrentCaveLevel = 10;
    std::int64_t Score = 0;
    int Level = 0;
    int BestLevel = 0; ///< Kills pay a coin from this level on.
    Decimal MaxMonsterHP = 100;
    Decimal CurrentMonsterHP = 100;
    float MonsterTime = SecondsPerMonster;

    /// Gets the energy that a kill costs.
    Callback<int> OnUpdateDungeonCoin;

    /// Starts a run: from level 0, or from the cave's stored result.
    void Init(int caveLevel, bool newGame);
    /// Stops the run.
    void ResetDungeon();
    void SaveScore() const;
    void SetCurrentCaveLevel(int caveLevel) { CurrentCaveLevel = caveLevel; }
    Decimal CalculateMaxMonsterHP(int level) const;

    bool TakesHits() const;
    /// A tap, or with `tick` the pets' own hit of each second.
    void AddDamage(bool tick);
    /// Dynamite takes this percentage of the hit points that are left.
    void AddDamage(const Decimal& percent);

    void ShowMonsterGroup(bool shown);
    bool IsMonsterGroupShown() const { return MonsterGroup; }

signals:
    void changed();
    void started();
    void timeChanged();

private:
    void Update(float deltaTime);
    void CountDown();
    void Hit(const Decimal& damage, const QColor& color);
    void Defeated();
    void PayCoin();
    void NextMonster();
    void EnterLevel(int level);
    void ReviveMonster();
    void ShowHitPoints();

    int ShownLevel() const { return Level + 1; }
    QString ProgressValue() const { return CurrentMonsterHP.ToString(); }
    bool IsTimedOut() const { return monsterStatus == MonsterStatusEnum::TimeOut; }
    QString TimerText() const;
    float TimeShare() const { return MonsterTime / SecondsPerMonster; }

    bool isInit = false;
    float timeAccumulator = 0;
    float dpsAccumulator = 0;
    int currentLvl = 0;      ///< The monster's position within its level.
    int MaxCurrentLevel = 3; ///< How many monsters the level has.

    bool MonsterGroup = false; ///< The run is on screen, in place of the map.
    QString scoreText;
    QString monsterNameText;
    QString monsterPicture_;
    QVariantList pets_;
    QPointer<QObject> coinSource_;
    ProgressBar* progress = new ProgressBar(this);
    SegmentedProgressBar* segmentedProgressBar = new SegmentedProgressBar(this);
    FloatingTextSpawner* textSpawner = new FloatingTextSpawner(this);
    ScalingSprite* monster = new ScalingSprite(this);
    DungeonMonsterEffects* monsterEffects = new DungeonMonsterEffects(this);
    ItemHolder* itemHolder = new ItemHolder(this);
};

} // namespace corvana
