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

int ChatBatch::Step(RowModel& list, const RowMaker& makeRow)
{
    if (waiting_.empty()) {
        auto rows = std::exchange(_transform, {});
        for (std::unique_ptr<QObject>& row : rows)
            list.Insert(0, row.release());
        return static_cast<int>(rows.size());
    }
    for (int taken = 0; taken < RowsPerFrame && !waiting_.empty(); ++taken) {
        if (QObject* row = makeRow(waiting_.front()))
            _transform.emplace_back(row);
        waiting_.pop_front();
    }
    return 0;
}

} // namespace corvana
