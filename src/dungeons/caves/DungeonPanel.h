#pragma once

#include "base/Service.h"
#include "dungeons/caves/CaveItem.h"
#include "kit/RowModel.h"

namespace corvana {

class OpenDungeonShop;

/// The cave map, the energy that kills cost, and the way back out of the caves.
class DungeonPanel : public QObject, public Service<DungeonPanel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(corvana::RowModel* caves MEMBER _caves CONSTANT)
    Q_PROPERTY(int shownCaves MEMBER shownCaves_ NOTIFY changed)
    Q_PROPERTY(int currentCave READ GetCurrentCaveIndex NOTIFY changed)
    Q_PROPERTY(QString dungeonEnergyText MEMBER dungeonEnergyText NOTIFY changed)
    Q_PROPERTY(bool rested MEMBER rested_ NOTIFY changed)
    Q_PROPERTY(bool exhausted READ IsExhausted NOTIFY changed)
    Q_PROPERTY(QString coins READ Coins NOTIFY changed)

public:
    static constexpr int TotalCaves = 33;
    static constexpr int LevelStep = 25;

    DungeonPanel();

    /// The deepest open cave; -1 before the first.
    static int GetCurrentCaveIndex();
    static CavePositionEnum CalculatePosition(int index);

    void Init();
    void UnlockNextCave();
    /// Brings the cave that was chosen last into view.
    void ScrollToTargetObject();

    void UpdateDungeonEnergy();
    static void UseDungeonEnergy(int amount);

    /// From a run to the map, and from the map to the main screen.
    Q_INVOKABLE void Back();
    Q_INVOKABLE void OpenShop();

signals:
    void changed();

private:
    void GenerateCaveData();
    void RefreshCaves();
    void ShowMap();
    void ScrollTo(int index);
    void LeaveRun();
    static void LeaveMap();
    static bool IsExhausted();
    static QString Coins();

    RowModel* _caves = new RowModel(this);
    int shownCaves_ = 0;
    QString dungeonEnergyText;
    bool rested_ = true; ///< The energy is full, so its text has no countdown.
    QPointer<OpenDungeonShop> openS;
};

} // namespace corvana
