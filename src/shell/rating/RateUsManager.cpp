/*
 * Waits for a quiet moment, then opens the rating prompt if the stored time has passed and
 * GameData.RateUs is not set. That time is a UTC tick count kept as text, which Postpone writes
 * and IsDue reads back.
 */
#include "shell/rating/RateUsManager.h"

#include "core/state/GameData.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/panels/PanelManager.h"
#include "shell/rating/ViewRate.h"

namespace corvana {

namespace {
constexpr char NextShowSetting[] = "RateNextShow";
}

Task<> RateUsManager::ShowRateUs()
{
    co_await Clock::Delay(120);
    co_await Clock::Until([] { return !PanelManager::Instance->IsAnyShown(); });
    if (IsDue())
        PanelManager::Instance->Open<ViewRate>();
}

void RateUsManager::Postpone()
{
    Settings::SetString(NextShowSetting, QString::number(Clock::UtcNow().AddDays(5).AddHours(12).Ticks()));
}

void RateUsManager::OpenStorePage()
{
    Device::OpenUrl(QString("market://details?id=") + GameData.androidPackageID);
}

bool RateUsManager::IsDue()
{
    bool readable = false;
    // The default "0" makes the prompt due at once when nothing is stored; text that is no number
    // leaves readable false and holds it back.
    const long long nextShow = Settings::GetString(NextShowSetting, "0").toLongLong(&readable);
    return !GameData.RateUs && readable && Clock::UtcNow().Ticks() >= nextShow;
}

} // namespace corvana
