/*
 * Fetches a leaderboard and shows either its rows or an error. FetchLeaderboard empties the board
 * and sends the request, TakeReply sorts the reply into list or error, and OnSuccess builds the
 * rows and the player's own place. Each fetch carries a number, so that only the newest may change
 * the board.
 */
#include "social/leaderboard/Leaderboard.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "persistence/requests/GameServer.h"
#include "social/leaderboard/ScoreRequests.h"

#include <QPointer>

namespace corvana {

void LeaderboardRow::Init(const PlayerData& ranking)
{
    scoreValue = StringExtensions::NumberFormat(ranking.score);
    levelValue = StringExtensions::NumberFormat(ranking.level);
    SetPlace(ranking.id,
             {.userID = ranking.userID, .userName = ranking.name, .flag = ranking.flag, .image = ranking.imageID});
}

Task<> Leaderboard::FetchLeaderboard(HttpRequest request, QString subject)
{
    // If a reload starts fetch 2 while fetch 1 still waits, newestFetch_ is 2 and the late reply
    // to 1 is ignored.
    const int fetch = ++newestFetch_;
    // Captures the request before WithRetries is applied below, so a reload does not wrap retries
    // in retries.
    message.onReload.Set(this, [this, request, subject] { FetchLeaderboard(request, subject); });
    message.Disable();
    loaded_ = false;
    rows_.Clear();
    emit changed();

    request = ScoreRequests::WithRetries(request, subject, [self = QPointer(this), fetch] {
        if (self && fetch == self->newestFetch_)
            self->ShowError("Ranking.error404");
    });
    const HttpReply reply = co_await Http::Send(request);
    if (fetch == newestFetch_ && !(reply.Ok() && TakeReply(reply.Text())))
        Log::Error("Failed after multiple attempts");
}

bool Leaderboard::TakeReply(const QString& text)
{
    using LeaderboardResponse = Status<std::optional<LeaderboardData>>;
    QString error;
    const auto response = ReadReplyInAnyCase<LeaderboardResponse>(text, error).value_or(LeaderboardResponse());
    if (response.IsSuccess() && response.data) {
        OnSuccess(*response.data);
        return true;
    }

    // Unreadable text and a success without data share one phrase; a readable refusal gets the
    // other and logs the server's message.
    if (response.IsSuccess() || !error.isEmpty()) {
        ShowError("Ranking.error405");
        Log::Error("JSON parse error: " + (response.IsSuccess() ? "The reply has no data." : error));
    } else {
        ShowError("Ranking.error404");
        Log::Error(response.message.isEmpty() ? "Unknown error" : response.message);
    }
    return false;
}

void Leaderboard::OnSuccess(const LeaderboardData& data)
{
    message.Disable();
    for (std::optional<PlayerData> player : data.topPlayers) {
        if (!player)
            continue;
        // Places count the rows already added, so gaps close up: with the second of three entries
        // null, the others become 1 and 2.
        player->id = rows_.Count() + 1;
        auto* row = new LeaderboardRow;
        row->Init(*player);
        rows_.Append(row);
    }
    playerData.Init({
        .id = data.playerRank,
        .userID = GameData.userID,
        .name = GameData.userName,
        .imageID = GameData.LordIconID,
        .score = data.playerScore,
        .level = data.playerLevel,
        .flag = GameData.flag,
    });
    loaded_ = true;
    emit changed();
}

void Leaderboard::ShowError(const QString& key)
{
    message.SetMessage(key, FromInternetMessage::Type::Error, true);
}

} // namespace corvana
