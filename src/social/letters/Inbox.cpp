/*
 * Fetches the player's letters page by page and turns them into rows. PageRequest names the page
 * by offset, and TakeReply checks the reply and queues functions that build the rows later. Each
 * row reports its deletion to RemoveLetter, which keeps offset in step with the server's list.
 */
#include "social/letters/Inbox.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"
#include "social/letters/PMMessage.h"

namespace corvana {

void Inbox::OnScroll(double position)
{
    constexpr double NearTheBottom = 0.1;
    // A position of 0.05 asks for more letters, 0.5 does not.
    if (position <= NearTheBottom)
        LoadNextBatch();
}

HttpRequest Inbox::PageRequest() const
{
    return GameServer::Get("v1/PM/PMDownload.php").Query("offset", offset).Query("userID", GameData.userID);
}

bool Inbox::TakeReply(const HttpReply& reply)
{
    if (!reply.Ok()) {
        Log::Error("Error while downloading data: " + reply.Error);
        ShowError("Ranking.error404");
        return false;
    }

    using Letters = std::vector<PMMessageData>;
    QString error;
    const Letters letters = ReadReply<Letters>(reply.Text(), error).value_or(Letters());
    if (!error.isEmpty()) {
        ShowError("Ranking.error405");
        Log::Warning("Invalid private-message JSON: " + error);
        return false;
    }

    // A short page still counts as a sign of more; it takes an empty one to end the paging.
    hasMoreData = !letters.empty();
    // Each function holds its own copy of the letter, because the vector is gone once this method
    // returns.
    for (const PMMessageData& letter : letters)
        itemQueue.push_back([this, letter] { return InstantiateRankingItem(letter); });
    // An empty page means an empty inbox only at offset 0; further down it is just the end of the
    // list.
    if (letters.empty() && offset == 0)
        ShowEmpty("PM.Empty");
    else
        message.Disable();
    return true;
}

QObject* Inbox::InstantiateRankingItem(const PMMessageData& letter)
{
    auto* row = new PMMessage(letter);
    row->onDeleted.Set(this, [this, row] { RemoveLetter(row); });
    return row;
}

// With offset 20, one deletion gives 19. Without that step the next page would skip a letter.
void Inbox::RemoveLetter(const QObject* row)
{
    constexpr int RowsThatFillTheView = 10;
    // The server's later letters have all moved up by one.
    offset = std::max(0, offset - 1);
    contentHolder.Remove(row);
    if (contentHolder.Count() == 0 && itemQueue.empty())
        FirstLoad();
    else if (contentHolder.Count() < RowsThatFillTheView)
        LoadNextBatch(); // A list too short to scroll could never ask for more.
}

} // namespace corvana
