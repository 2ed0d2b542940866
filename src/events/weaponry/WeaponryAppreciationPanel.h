#pragma once

#include "events/weaponry/Board.h"
#include "events/weaponry/RewardManager.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

class OpenAppreciationOrder;
class OpenAppreciationPackage;
class OpenWARanking;

/// Where the merge event is played. The board lives in GameData.wAData, and is saved there after every change.
class WeaponryAppreciationPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString titleKey MEMBER titleKey_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString timerText MEMBER timerText NOTIFY changed)
    Q_PROPERTY(QString timerEnergyText MEMBER timerEnergyText NOTIFY changed)
    Q_PROPERTY(QString energyText MEMBER energyText NOTIFY changed)
    Q_PROPERTY(double energyShare MEMBER energyShare_ NOTIFY changed)
    Q_PROPERTY(QString pointsText MEMBER pointsText NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER isNew NOTIFY changed)
    Q_PROPERTY(bool deleteObj MEMBER deleteObj NOTIFY changed)
    Q_PROPERTY(bool deleting MEMBER deleting_ NOTIFY changed)
    Q_PROPERTY(QString deletePrice READ DeletePrice CONSTANT)
    Q_PROPERTY(corvana::RowModel* cellItems READ GetCellItems CONSTANT)
    Q_PROPERTY(corvana::RewardManager* rewardManager READ GetRewardManager CONSTANT)

public:
    /// The shortest swipe, in scene units: about half a cell.
    static constexpr double swipeThreshold = 50;
    static constexpr int MoveEnergy = 1;
    static constexpr int DeleteEnergy = 10;

    WeaponryAppreciationPanel();

    void Init() override;
    void Close() override;

    /// A finger or the mouse has been dragged this far over the board; y grows downwards.
    Q_INVOKABLE void EndSwipe(QPointF distance);
    /// Asks for the tile to delete; the next tap on a cell answers.
    Q_INVOKABLE void DestroyItem();
    Q_INVOKABLE void TapCell(int x, int y);

    Q_INVOKABLE void OpenAO();
    void OpenAP();
    Q_INVOKABLE void OpenRanking();

private:
    static QString DeletePrice() { return QString::number(DeleteEnergy); }
    RowModel* GetCellItems() { return &board.cellItems; }
    RewardManager* GetRewardManager() { return &rewardManager; }

    void HandleSwipe(Board::Direction direction);
    void ScoreMerge(int level);
    void UseDungeonEnergy(int amount);
    void Save();
    void TimerUpdate();
    void CheckAOIsNew();
    void SendPoints();

    Board board;
    RewardManager rewardManager;
    QPointer<OpenAppreciationOrder> openAppreciationOrder;
    QPointer<OpenAppreciationPackage> openAppreciationPackage;
    QPointer<OpenWARanking> openWARanking;
    /// Starts at 0 with every opening, which is the only retry that a failed send gets.
    qint64 LastSendScore = 0;

    QString titleKey_;
    QString icon_;
    QString timerText;
    QString timerEnergyText;
    QString energyText;
    double energyShare_ = 0;
    QString pointsText;
    bool isNew = false;
    bool deleteObj = false;
    bool deleting_ = false;
};

} // namespace corvana
