#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Service.h"
#include "events/fly/FlyMovement.h"

namespace corvana {

/// Decides when a fly crosses the main screen, and what catching it gives.
class FlyManager : public QObject, public Service<FlyManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(corvana::FlyMovement* fly READ Fly CONSTANT)

public:
    FlyManager();

    FlyMovement flyMovement;
    /// The catches left today that open the reward panel, and those that pay at once.
    int fliesWithAdsCount = 0;
    int fliesWithoutAdsCount = 0;
    DateTime nextFlyReleaseTime;
    /// From a fly's release until it is caught or back.
    bool flyIsActive = false;

    /// The amount on which the rewards of the player's level are based.
    static Decimal BaseAmount();

    Q_INVOKABLE void OnFlyButtonClicked();

private:
    void Update();
    void ResetFlies();
    void OnFlyMovementComplete();
    void OpenRewardPanel();
    static void GenerateReward();
    void CountCatch();
    void ScheduleIn(double minMinutes, double maxMinutes);
    FlyMovement* Fly() { return &flyMovement; }

    int fliesReleasedInCycle = 0;
    bool limitLogged_ = false;
};

} // namespace corvana
