/*
 * Sends the player's ranked values to the game server and remembers the last set it confirmed, so
 * that an unchanged set costs no request. TrySendRankingData compares the values with the
 * settings, sends them, and stores them after a confirmation. One table of fields drives the
 * comparison, the storing and the record that is sent.
 */
#include "social/ranking/RankingSender.h"

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/Scrambler.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "persistence/requests/GameServer.h"
#include "platform/Settings.h"

#include <array>

namespace corvana {

namespace {

struct RankedField {
    const char* key;
    const char* setting;
    Decimal RankingSender::Values::*value;
};

constexpr std::array<RankedField, 3> RankedFields{{
    {"power", "LordPower", &RankingSender::Values::power},
    {"points", "Points", &RankingSender::Values::points},
    {"kills", "Kills", &RankingSender::Values::kills},
}};

// Tries the current culture's form only when the first reading fails, so a text that both accept
// takes its meaning from the first.
std::optional<Decimal> TryParseStoredDecimal(const QString& text)
{
    const std::optional<Decimal> value = Decimal::Parse(text);
    return value ? value : Decimal::Parse(text, Culture::Current());
}

} // namespace

RankingSender::Values RankingSender::Current()
{
    return {GameData.LordPower, CurrencyManager::Instance->Points(), GameData.GlobalMonsterKills};
}

Task<> RankingSender::TrySendRankingData(Values values)
{
    if (GameData.userID.isEmpty())
        co_return;
    if (!HasRankingChanged(values))
        co_return;
    const bool confirmed = co_await SendDataAsync(GameData.userID, values);
    // Commits the values that were sent, not the present ones, which may have moved on during the
    // wait.
    if (confirmed)
        CommitLastSentRanking(values);
}

bool RankingSender::HasRankingChanged(const Values& values)
{
    // An unreadable setting gives no value, which differs from any number and so causes a send. A
    // missing one counts as 0, so a new player whose three values are all 0 sends nothing.
    return std::ranges::any_of(RankedFields, [&](const RankedField& field) {
        return TryParseStoredDecimal(Settings::GetString(field.setting, "0")) != values.*field.value;
    });
}

void RankingSender::CommitLastSentRanking(const Values& values)
{
    for (const RankedField& field : RankedFields)
        Settings::SetString(field.setting, (values.*field.value).ToString());
}

QString RankingSender::BuildEncodedData(const QString& userID, const Values& values)
{
    Json record = Json::Object({{"userID", userID}});
    for (const RankedField& field : RankedFields)
        record.Set(field.key, (values.*field.value).Round().ToString());
    return Scrambler::ToBase64(Scrambler::SwapPairs(record.Write()));
}

Task<bool> RankingSender::SendDataAsync(QString userID, Values values)
{
    // Base64 text can contain '+', which a form would read as a space, hence the percent encoding.
    const QByteArray body = "data=" + QUrl::toPercentEncoding(BuildEncodedData(userID, values));
    const HttpRequest request =
        GameServer::Post("v1/Ranking/SetRanking.php").Body(body, "application/x-www-form-urlencoded");
    const HttpReply reply = co_await Http::Send(request);
    if (!reply.Ok())
        Log::Error("Ranking send failed: " + reply.Error);
    else if (!GameServer::SaysSuccess(reply))
        Log::Error("Ranking server did not confirm success.");
    co_return GameServer::SaysSuccess(reply);
}

} // namespace corvana
