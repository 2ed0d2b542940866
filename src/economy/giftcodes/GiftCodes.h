#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Redeems gift codes. The server uses a code up before it answers, so the request must outlive the panel.
class GiftCodes : public QObject, public Service<GiftCodes> {
public:
    /// Tells the player the outcome, and gives true when the code has paid out.
    Task<bool> Redeem(QString code);
    /// Grants and shows the rewards of a reply's message; false when the message cannot be read.
    static bool ParseReward(const QString& message);
};

} // namespace corvana
