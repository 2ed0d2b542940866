#include "economy/shop/Cooldown.h"

#include "core/text/Timer.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace corvana {

bool Cooldown::IsRunning() const
{
    return End > Clock::UtcNow();
}

QString Cooldown::Left() const
{
    return Timer::FormatUntil(End);
}

// A setting that is missing or unreadable gives 0 ticks, which is "never bought".
PurchaseLock::PurchaseLock(const QString& keyPrefix, int cardID)
    : key_(keyPrefix + QString::number(cardID)),
      lastPurchaseTime(DateTime::FromTicks(Settings::GetString(key_).toLongLong(), DateTimeKind::Utc))
{
}

void PurchaseLock::Start()
{
    lastPurchaseTime = Clock::UtcNow();
    Settings::SetString(key_, QString::number(lastPurchaseTime.Ticks()));
}

} // namespace corvana
