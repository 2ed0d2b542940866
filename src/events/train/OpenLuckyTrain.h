#pragma once

#include "events/train/LuckyTrainController.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The lucky train: a ticket, or failing that an ad, sends the light around the ring for a prize.
class OpenLuckyTrain : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::LuckyTrainController* ring READ Ring CONSTANT)
    Q_PROPERTY(QString ticketCount READ TicketCount NOTIFY changed)
    Q_PROPERTY(bool hasTicket READ HasTicket NOTIFY changed)
    Q_PROPERTY(bool canStart READ CanStart NOTIFY changed)
    Q_PROPERTY(bool showAnimation MEMBER _animation NOTIFY changed)

public:
    OpenLuckyTrain();

    LuckyTrainController luckyTrainController;

    void Init() override;
    /// Every ride that has been paid for gets its prize first.
    void Close() override;

    Q_INVOKABLE void StartTrain();
    Q_INVOKABLE void HandleShowAnimation(bool show);
    Q_INVOKABLE void OpenWheel();

private:
    void AdReward();
    void Spin();
    void HandleSpinCompleted(int index);
    /// The oldest ones, up to that many.
    void GrantPendingPrizes(std::size_t count);

    LuckyTrainController* Ring() { return &luckyTrainController; }
    static QString TicketCount();
    static bool HasTicket();
    static bool CanStart();

    bool _animation;
    std::deque<int> pendingPrizes_;
};

/// The way to the lucky train.
class ShowLuckyTrain {
public:
    static void Show();
};

} // namespace corvana
