#include "server/EventWindow.h"

#include "server/LocalServer.h"

namespace corvana::server {

EventWindow EventWindow::Current(const LocalServer& server)
{
    constexpr int HoursInWeek = 7 * 24;
    constexpr int ThemeCount = 7;
    const DateTime firstMonday = DateTime::Utc(2024, 1, 1, 12);

    const DateTime first =
        DateTime::Parse(server.Setting("EventStart").toString()).value_or(firstMonday).ToUniversalTime();
    const int hours = std::clamp(server.Setting("EventHours", HoursInWeek).toInt(), 1, HoursInWeek);

    // An ended window would wipe the player's board at every start, so the ended ones are counted and passed over.
    const TimeSpan sinceFirstEnd = server.Now() - first.AddHours(hours);
    const int ended = sinceFirstEnd < TimeSpan() ? 0 : sinceFirstEnd.Days() / 7 + 1;
    return {ended + 1, first.AddDays(7 * ended), hours, ended % ThemeCount};
}

} // namespace corvana::server
