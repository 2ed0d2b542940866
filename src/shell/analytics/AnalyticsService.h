#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>
#include <QString>

namespace corvana {

enum class TrackingEventType { Ad = 1, Other = 3 };

/// The place for which an ad was watched.
enum class AdEventType {
    Offline = 1,
    Delivery = 2,
    FreeCard = 3,
    Premia = 4,
    Wheel = 5,
    BuyEgg = 6,
    FreeChest = 7,
    IncubatorEgg = 8,
    ExpeditionMinus30m = 9,
    Fly = 10,
    Train = 11,
    Meat = 12,
};

/// Tells the game server about watched ads and shop purchases. Nothing waits for a report or repeats it.
class AnalyticsService : public QObject, public Service<AnalyticsService> {
public:
    Task<> Send(TrackingEventType type, const QString& user, AdEventType place);
    Task<> Send(TrackingEventType type, const QString& user, int product);

private:
    Task<> SendTrackingData(TrackingEventType type, QString user, int value);
};

} // namespace corvana
