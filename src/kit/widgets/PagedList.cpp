/*
 * Downloads a list page by page and turns the items into rows at a steady pace. A reply goes to
 * TakeReply of the derived class, and a timer makes one row at a time from itemQueue. ClearHolder
 * resets all of this, and the count in timesCleared_ exposes replies that were asked for before
 * it.
 */
#include "kit/widgets/PagedList.h"

#include "platform/Clock.h"
#include "platform/Http.h"

namespace corvana {

PagedList::PagedList()
{
    // A full page of 20 items takes about 0.4 seconds to appear.
    constexpr double SecondsPerRow = 0.02;
    message.onReload.Set(this, [this] { FirstLoad(); });
    Clock::Every(this, SecondsPerRow, [this] { ProcessItemQueue(); });
}

void PagedList::FirstLoad()
{
    ClearHolder();
    hasMoreData = true;
    message.SetLoading();
    LoadNextBatch();
}

void PagedList::ClearHolder()
{
    ++timesCleared_;
    offset = 0;
    // Lets FirstLoad send its request at once, even if an older one is still on its way.
    isLoading = false;
    // Before the rows go: emptying the list scrolls it, which would ask for a page.
    hasMoreData = false;
    itemQueue.clear();
    contentHolder.Clear();
}

Task<> PagedList::LoadNextBatch()
{
    if (isLoading || !hasMoreData)
        co_return;
    isLoading = true;
    const int askedAfter = timesCleared_;
    const HttpReply reply = co_await Http::Send(PageRequest());
    // The list was cleared during the wait, so the reply is dropped. isLoading is left alone, as
    // it may by now belong to a newer request.
    if (askedAfter != timesCleared_)
        co_return;
    // After a failed reply the offset stays, so the next request asks for the same page.
    if (TakeReply(reply))
        offset += itemsPerLoad;
    isLoading = false;
}

void PagedList::ProcessItemQueue()
{
    if (itemQueue.empty())
        return;
    QObject* row = itemQueue.front()();
    itemQueue.pop_front();
    contentHolder.Append(row);
    if (itemQueue.empty())
        emit pageShown();
}

} // namespace corvana
