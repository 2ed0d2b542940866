/*
 * Asks the server about a milestone level that the player has reached, and announces it to
 * everybody if the returned count is within the milestone's limit. Send decides whether to ask,
 * and Check makes the request and the announcement. The last announced level is kept in
 * cachedLevel and in Settings, so a restart does not announce it again.
 */
#include "social/announcements/PlayerUpdateLevel.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/ReplyErrors.h"
#include "platform/Settings.h"
#include "social/announcements/GlobalMessageManager.h"

#include <QScopeGuard>

namespace corvana {

namespace {

constexpr char playerLevelUpdateUrl[] = "v1/Check/PlayerLevel.php";
constexpr char AnnouncedLevelKey[] = "Level";
constexpr int NoLimit = -1;

struct Milestone {
    int level; ///< Counted from 0, like GameData.Level.
    ChatMessageType kind;
    int limit; ///< How many players are announced.
};

constexpr Milestone levelData[] = {
    {99, ChatMessageType::Level100, 3},
    {199, ChatMessageType::Level200, 3},
    {499, ChatMessageType::Level500, 10},
    {999, ChatMessageType::Level1000, NoLimit},
    {1499, ChatMessageType::Level1500, NoLimit},
    {1999, ChatMessageType::Level2000, NoLimit},
    {2499, ChatMessageType::Level2500, NoLimit},
    {4999, ChatMessageType::Level5000, NoLimit},
    {99999, ChatMessageType::Level10000, NoLimit},
};

const Milestone* FindMilestone(int level)
{
    // Only an exact level matches: 99 finds the first entry, while 100 finds none and gives null.
    const auto found = std::ranges::find(levelData, level, &Milestone::level);
    return found == std::end(levelData) ? nullptr : found;
}

void LogCancelledLevelCheck()
{
    Log::Info("Request cancelled");
}

} // namespace

PlayerUpdateLevel::PlayerUpdateLevel() : cachedLevel(Settings::GetInt(AnnouncedLevelKey)) {}

void PlayerUpdateLevel::Send()
{
    // cachedLevel rises only after an announcement, so a failed request can be repeated by a later
    // Send at the same level.
    if (cachedLevel < GameData.Level && FindMilestone(GameData.Level) && !isRequestPending)
        Check(GameData.Level);
}

bool PlayerUpdateLevel::ShouldSkipLevel(int level, int count)
{
    const Milestone* milestone = FindMilestone(level);
    // With a limit of 3, a count of 3 is announced and 4 is skipped.
    return milestone && milestone->limit != NoLimit && count > milestone->limit;
}

Task<> PlayerUpdateLevel::Check(int level)
{
    // Made before the wait, so that IsGone can be asked about this account after it.
    const AskingAccount account;
    isRequestPending = true;
    const HttpRequest request = GameServer::PostAsPlayer(playerLevelUpdateUrl).Field("level", level);
    // Logs if the coroutine is destroyed while waiting; once a reply of either kind is in, the
    // guard is dismissed.
    auto cancelled = qScopeGuard(&LogCancelledLevelCheck);
    const auto reply = co_await GameServer::Ask<int>(request);
    cancelled.dismiss();
    isRequestPending = false;

    if (reply.http.Ok() && !reply.IsSuccess())
        Log::Error(ComplaintAbout(reply));
    if (!reply.IsSuccess() || account.IsGone() || ShouldSkipLevel(level, reply.data))
        co_return;
    // Uses the level that was asked about, as GameData.Level may have risen during the wait. Send
    // has already found its milestone, so the pointer is not null.
    GlobalMessageManager::SendMessageToServer(QString::number(reply.data), FindMilestone(level)->kind);
    Settings::SetInt(AnnouncedLevelKey, level);
    cachedLevel = level;
}

} // namespace corvana
