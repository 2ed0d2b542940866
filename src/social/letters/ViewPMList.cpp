/*
 * Loads the player's letters in batches and shows them as rows, one per clock tick. FirstLoad
 * resets the paging state and starts a load, LoadNextBatch fetches one page, and TakeReply puts
 * its letters into itemQueue, which ProcessItemQueue drains. Scrolling near the bottom or deleting
 * rows asks for further pages.
 */
#include "social/letters/ViewPMList.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"
#include "platform/Clock.h"
#include "social/letters/PMMessage.h"

namespace corvana {

namespace {

// One row each 0.02 seconds means that 20 letters take about 0.4 seconds to appear.
constexpr double SecondsPerLetterRow = 0.02;
constexpr double NearTheBottom = 0.1;
constexpr int RowsThatFillTheInbox = 10;

} // namespace

ViewPMList::ViewPMList()
{
    message->onReload.Set(this, [this] { FirstLoad(); });
    Clock::Every(this, SecondsPerLetterRow, [this] { ProcessItemQueue(); });
}

void ViewPMList::FirstLoad()
{
    // Makes replies to earlier requests stale. A request sent under number 1 finds 2 on its return
    // and is dropped.
    ++loadNumber_;
    itemQueue.clear();
    offset = 0;
    hasMoreData = true;
    // A dropped reply does not clear this flag, so it has to be cleared here or LoadNextBatch
    // would return at once.
    isLoading = false;
    message->SetLoading();
    LoadNextBatch();
    contentHolder->Clear();
}

void ViewPMList::OnScroll(double position)
{
    if (position <= NearTheBottom)
        LoadNextBatch();
}

Task<> ViewPMList::LoadNextBatch()
{
    if (isLoading || !hasMoreData)
        co_return;
    const HttpRequest request =
        GameServer::Get("v1/PM/PMDownload.php").Query("offset", offset).Query("userID", GameData.userID);
    // Taken before the wait, to be compared with the number in force when the reply arrives.
    const int askedFor = loadNumber_;
    isLoading = true;
    const HttpReply reply = co_await Http::Send(request);
    // Returns without touching isLoading, which by now belongs to the newer load.
    if (askedFor != loadNumber_)
        co_return;
    isLoading = false;
    // The offset moves only after TakeReply, which needs the old value to recognise the first
    // page. After a failure it stays, so the next call asks for the same page again.
    if (TakeReply(reply))
        offset += itemsPerLoad;
}

bool ViewPMList::TakeReply(const HttpReply& reply)
{
    if (!reply.Ok()) {
        Log::Error("Error while downloading data: " + reply.Error);
        message->SetMessage("Ranking.error404", FromInternetMessage::Type::Error, true);
        return false;
    }

    QString error;
    const auto letters = ReadReply<std::vector<PMMessageData>>(reply.Text(), error);
    if (!error.isEmpty()) {
        message->SetMessage("Ranking.error405", FromInternetMessage::Type::Error, true);
        Log::Warning("Invalid private-message JSON: " + error);
        return false;
    }

    hasMoreData = letters && !letters->empty();
    if (hasMoreData)
        itemQueue.insert(itemQueue.end(), letters->begin(), letters->end());
    // Nothing at offset 0 means that there are no letters at all; nothing at a later offset only
    // ends the paging.
    if (!hasMoreData && offset == 0)
        message->SetMessage("PM.Empty", FromInternetMessage::Type::Info, true);
    else
        message->Disable();
    return true;
}

void ViewPMList::ProcessItemQueue()
{
    if (itemQueue.empty())
        return;
    // The letter is moved out of the queue before its emptied slot is popped.
    auto* row = new PMMessage(std::move(itemQueue.front()));
    itemQueue.pop_front();
    row->onDeleted.Set(this, [this, row] { RemoveLetter(row); });
    contentHolder->Append(row);
}

// If 20 letters are loaded and one is deleted, the next unread position on the server is 19. When
// no row is shown or queued, the list starts over, which brings in further letters or the notice
// that there are none.
void ViewPMList::RemoveLetter(const QObject* row)
{
    // The server's later letters have all moved up by one.
    offset = std::max(0, offset - 1);
    contentHolder->Remove(row);
    if (contentHolder->Count() == 0 && itemQueue.empty())
        FirstLoad();
    else if (contentHolder->Count() < RowsThatFillTheInbox)
        LoadNextBatch(); // A list too short to scroll could never ask for more.
}

} // namespace corvana
