/*
 * Brings the stored event record in line with the server's settings and tells the button whether
 * to show. Init hides the button, fetches, and lets Apply update or clear GameData.wAData;
 * HandleNewLevel then judges level and time, at once and again on each new level.
 */
#include "persistence/remote/Load.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"
#include "platform/Clock.h"

#include <QRegularExpression>

namespace corvana {

namespace {

constexpr char URL[] = "v2/Save/LoadGameSetting.php";

std::optional<DateTime> ParseEventStart(const QString& text)
{
    static const QRegularExpression layout(R"(\A\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\z)");
    // The pattern checks only the shape, so a month of 13 gets past it to Parse. The added "Z"
    // makes the time UTC, to be compared with Clock::UtcNow.
    return layout.match(text).hasMatch() ? DateTime::Parse(text + "Z") : std::nullopt;
}

void LogSettingsFailure(int attempt, const HttpReply& reply)
{
    Log::Warning(QString("[Retry %1/3] Request failed: %2").arg(attempt).arg(reply.Error));
}

} // namespace

Task<> Load::Init()
{
    // The answer may replace or drop the event's record, so after an account switch the board is shut until it comes.
    Game::Instance->OnNewLevel.Remove(this);
    weaponryAppreciation(false);

    const HttpRequest request =
        GameServer::Get(URL).Retry(RetryRule::RemoteSettings()).OnAttemptFailed(LogSettingsFailure);
    const auto reply = co_await GameServer::Ask<std::optional<std::vector<EventSetting>>>(request);
    if (reply.IsSuccess() && reply.data)
        Apply(*reply.data);
    else
        Log::Warning("LoadGameSetting failed or returned no data");

    // Added even when the request failed, so an event record already in the game data is still
    // tested at the next new level.
    Game::Instance->OnNewLevel.Add(this, [this] { HandleNewLevel(); });
}

void Load::Apply(const std::vector<EventSetting>& settings)
{
    for (const EventSetting& setting : settings) {
        if (setting.type != "Weaponry")
            continue;
        const std::optional<DateTime> start = ParseEventStart(setting.dtStart);
        if (!start) {
            Log::Warning("Nieprawidłowa data eventu: " + setting.dtStart);
            continue;
        }

        std::optional<WAData>& event = GameData.wAData;
        const DateTime end = start->AddHours(setting.duration);
        // The end itself is outside the event: with a duration of 48, it is over exactly 48 hours
        // after its start. The return also skips any settings after this one.
        if (Clock::UtcNow() >= end) {
            event.reset();
            Log::Info("Event Weaponry już się zakończył – czyszczę dane.");
            weaponryAppreciation(false);
            return;
        }

        // The same id keeps the record and what it has gathered, while its times and type are
        // refreshed below. Another id starts from an empty record.
        if (!event || event->id != setting.id)
            event.emplace();
        event->id = setting.id;
        event->EventStart = *start;
        event->EventEnd = end;
        event->Type = static_cast<WASprieType>(setting.extraData);
        // Needed here because Init has taken the level handler off until the settings are applied.
        HandleNewLevel();
    }
}

void Load::HandleNewLevel()
{
    constexpr int LastLevelWithoutEvent = 5;
    const std::optional<WAData>& event = GameData.wAData;
    const DateTime now = Clock::UtcNow();
    // Without a record the button is left as it is. With one, level 5 is still too low and level 6
    // is enough.
    if (event)
        weaponryAppreciation(GameData.Level > LastLevelWithoutEvent && event->EventStart <= now &&
                             now < event->EventEnd);
}

} // namespace corvana
