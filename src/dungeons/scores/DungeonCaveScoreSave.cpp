/*
 * Results are merged into the week's record first and sent afterwards, so a failed request loses
 * nothing locally. The outcome of a send sets or clears a mark per cave in the settings, and the
 * retry pass sends the stored result of each marked cave again.
 */
#include "dungeons/scores/DungeonCaveScoreSave.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "dungeons/scores/DungeonSendScore.h"
#include "persistence/requests/AskingAccount.h"
#include "platform/Settings.h"

namespace corvana {

namespace {

QString FailedSendMark(int caveLevel)
{
    return QString("dung_%1").arg(caveLevel);
}

bool HasFailedSend(int caveLevel)
{
    return Settings::GetInt(FailedSendMark(caveLevel)) == 1;
}

} // namespace

DungeonScore* DungeonCaveScoreSave::Find(int caveLevel)
{
    const auto found = std::ranges::find(GameData.Dungeon.Score, caveLevel, &DungeonScore::CaveLevel);
    return found == GameData.Dungeon.Score.end() ? nullptr : &*found;
}

void DungeonCaveScoreSave::SaveScore(int caveLevel, std::int64_t score, int level)
{
    DungeonScore* stored = Find(caveLevel);
    if (!stored)
        stored = &GameData.Dungeon.Score.emplace_back(DungeonScore{.CaveLevel = caveLevel});
    // Each field keeps its own maximum, so the stored score and level may stem from different
    // runs.
    stored->Score = std::max(stored->Score, score);
    stored->Level = std::max(stored->Level, level);
    stored->BestLevel = std::max(stored->BestLevel, level);

    // After the merge, equality means that this run reached or beat the best score. With 500
    // stored, a run of 300 is sent only if the cave is marked, and then the 500 goes out.
    if (score == stored->Score || HasFailedSend(caveLevel))
        Send(caveLevel, stored->Score, level);
}

void DungeonCaveScoreSave::CheckAndRetryFailedScores()
{
    for (const DungeonScore& result : GameData.Dungeon.Score) {
        if (HasFailedSend(result.CaveLevel))
            Resend(result);
    }
}

Task<bool> DungeonCaveScoreSave::Send(int caveLevel, std::int64_t score, int level)
{
    const AskingAccount account;
    const bool stored = co_await DungeonSendScore::Instance->SendScore(caveLevel, score, level);
    // If the asking account is gone after the wait, the mark stays untouched.
    if (account.IsGone())
        co_return stored;
    if (stored)
        Settings::DeleteKey(FailedSendMark(caveLevel));
    else
        Settings::SetInt(FailedSendMark(caveLevel), 1);
    co_return stored;
}

// Takes a copy, because the caller's loop reference need not outlive the wait for the server.
Task<> DungeonCaveScoreSave::Resend(DungeonScore result)
{
    const bool stored = co_await Send(result.CaveLevel, result.Score, result.Level);
    if (stored)
        Log::Info(QString("Ponownie wysłano wynik dla poziomu %1").arg(result.CaveLevel));
    else
        Log::Error(QString("Błąd przy ponownym wysyłaniu poziomu %1").arg(result.CaveLevel));
}

} // namespace corvana
