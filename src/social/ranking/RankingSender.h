#pragma once

#include "base/Decimal.h"
#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Publishes the player's ranked values after a save, when they differ from those that the server last confirmed.
class RankingSender : public QObject, public Service<RankingSender> {
public:
    struct Values {
        Decimal power;
        Decimal points;
        Decimal kills;
    };

    /// The values as they stand; a save takes them together with its copy of the state.
    static Values Current();
    /// Publishes a save's values. A failure is only logged: the next save tries again.
    Task<> TrySendRankingData(Values values);

    static QString BuildEncodedData(const QString& userID, const Values& values);

private:
    static bool HasRankingChanged(const Values& values);
    static void CommitLastSentRanking(const Values& values);
    Task<bool> SendDataAsync(QString userID, Values values);
};

} // namespace corvana
