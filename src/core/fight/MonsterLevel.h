#pragma once

#include "base/Decimal.h"
#include "core/monsters/MonstarsManager.h"
#include "platform/Tween.h"
#include "shell/effects/ScalingSprite.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace corvana {

/// A monster on its patch of terrain. The fight has two, which take turns in view.
class MonsterSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by MonsterLevel")
    Q_PROPERTY(double offset READ Offset NOTIFY moved)
    Q_PROPERTY(QString monster MEMBER MonsterPicture NOTIFY changed)
    Q_PROPERTY(QString terrain MEMBER TerrainPicture NOTIFY changed)
    Q_PROPERTY(bool defeated MEMBER Defeated NOTIFY changed)
    Q_PROPERTY(corvana::ScalingSprite* squash READ Squash CONSTANT)

public:
    static constexpr double LeftX = -8;
    static constexpr double FrontX = 1;
    static constexpr double WaitingX = 8;

    QString MonsterPicture;
    QString TerrainPicture;
    bool Defeated = false;

    void Place(double x);
    Tween Slide(double x, double seconds, std::function<void()> onArrival);

    /// 0 in view, 1 waiting to the right, below -1 gone to the left.
    double Offset() const { return (x_ - FrontX) / (WaitingX - FrontX); }
    ScalingSprite* Squash() { return &squash_; }

signals:
    void changed();
    void moved();

private:
    double x_ = WaitingX;
    ScalingSprite squash_;
};

enum class MonsterMB { First = 1, Second = 2 };

/// Shows the fight: the current monster in one slot, the next one waiting in the other, and the land behind them.
class MonsterLevel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by MonsterLogic")
    Q_PROPERTY(corvana::MonsterSlot* monsterA READ MonsterA CONSTANT)
    Q_PROPERTY(corvana::MonsterSlot* monsterB READ MonsterB CONSTANT)
    Q_PROPERTY(QString background MEMBER background NOTIFY changed)
    Q_PROPERTY(bool eventShown MEMBER MonsterEvent NOTIFY changed)

public:
    MonsterLevel();

    std::optional<Monster> CurrentMonster;
    /// The squash effect of the front slot.
    ScalingSprite* monster = nullptr;
    /// True while an advance slide runs.
    bool MonsterMove = false;

    void Init();
    void SetCurrentMonster(int position);
    Decimal GetCurrentMonsterHP() const;
    QString GetCurrentMonsterName() const;
    QString GetMonsterName(int position) const;

    void SetMonsterSprite(int position, MonsterMB slot);
    void SetTerrainSprite(int position, MonsterMB slot);
    void SetBackground();
    void EventSetActive();
    /// Dazes the picture of the current monster until its slot shows another.
    void ShowDefeated();

    /// Slides the waiting monster in.
    void MoveToNext();
    /// Slides a fresh copy of the monster at the player's position in.
    void ResetMonster();
    /// Ends a running slide at once. Its end reads the player's position, so this comes before any change of that.
    void CompleteSlide();

    MonsterSlot* MonsterA() { return &monsterA_; }
    MonsterSlot* MonsterB() { return &monsterB_; }
    const MonsterSlot& Front() const { return *MonsterFirst; }

signals:
    void changed();

private:
    MonsterSlot& Slot(MonsterMB slot) { return slot == MonsterMB::First ? *MonsterFirst : *MonsterSecond; }
    void ShowPosition(int position, MonsterMB slot);
    void StartSlide(double arrivalSeconds);

    MonsterSlot monsterA_;
    MonsterSlot monsterB_;
    MonsterSlot* MonsterFirst = &monsterA_;
    MonsterSlot* MonsterSecond = &monsterB_;
    /// The slot in view, or on its way there.
    MonsterSlot* current_ = &monsterA_;
    Tween leaving_;
    Tween arriving_;
    QString background;
    bool MonsterEvent = false;
};

} // namespace corvana
