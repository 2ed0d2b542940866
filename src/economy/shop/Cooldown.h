#pragma once

#include "base/DateTime.h"

namespace corvana {

/// The wait until an offer can be taken again.
struct Cooldown {
    DateTime End;

    bool IsRunning() const;
    /// The countdown text.
    QString Left() const;
};

/// Locks one card of the shop for a while after each purchase. It lives in a stored setting, not in the save.
class PurchaseLock {
public:
    static constexpr int WaitingToBuyNext = 360; ///< Minutes.

    PurchaseLock(const QString& keyPrefix, int cardID);

    Cooldown Wait() const { return {lastPurchaseTime.AddMinutes(WaitingToBuyNext)}; }
    void Start();

private:
    QString key_;
    DateTime lastPurchaseTime;
};

} // namespace corvana
