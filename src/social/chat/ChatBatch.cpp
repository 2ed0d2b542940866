/*
 * Queues the items of replies, makes rows from them over several calls of Step, and moves the rows
 * into the list in the call that finds the queue empty.
 */
#include "social/chat/ChatBatch.h"

namespace corvana {

void ChatBatch::Add(const Items& items)
{
    for (const std::optional<ChatData>& item : items) {
        if (item)
            waiting_.push_back(*item);
    }
}

void ChatBatch::Clear()
{
    waiting_.clear();
    _transform.clear();
}

int ChatBatch::Step(RowModel& list, const RowMaker& makeRow, const IsNewer& newer)
{
    if (waiting_.empty()) {
        auto rows = std::exchange(_transform, {});
        for (Made& made : rows) {
            int at = 0;
            while (newer && at < list.Count() && !newer(*list.At(at), made.id))
                ++at;
            list.Insert(at, made.row.release());
        }
        return static_cast<int>(rows.size());
    }
    // Twelve items take three calls, of 5, 5 and 2, that return 0, and the fourth inserts the
    // rows. An item without a row still uses up a turn.
    for (int taken = 0; taken < RowsPerFrame && !waiting_.empty(); ++taken) {
        if (QObject* row = makeRow(waiting_.front()))
            _transform.push_back({waiting_.front().id, std::unique_ptr<QObject>(row)});
        waiting_.pop_front();
    }
    return 0;
}

} // namespace corvana
