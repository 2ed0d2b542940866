#pragma once

#include "kit/RowModel.h"
#include "persistence/chat/ChatData.h"

#include <deque>
#include <memory>

namespace corvana {

/// Turns the items of a reply into rows, a few in each frame, and then puts all of them on top of a list at once.
class ChatBatch {
public:
    static constexpr int RowsPerFrame = 5;

    /// Gives null for an item that is not to be shown.
    using RowMaker = std::function<QObject*(const ChatData&)>;
    /// A reply's list, in which the server may leave holes.
    using Items = std::vector<std::optional<ChatData>>;
    /// Whether a row already in the list belongs below the item of that id.
    using IsNewer = std::function<bool(const QObject& row, int id)>;

    void Add(const Items& items);
    void Clear();
    bool IsEmpty() const { return waiting_.empty() && _transform.empty(); }
    /// One frame's work. Gives the number of rows that have entered the list; the first item is the lowest of them.
    /// They enter on top, or, given `newer`, each above the first row that is newer than it.
    int Step(RowModel& list, const RowMaker& makeRow, const IsNewer& newer = {});

private:
    struct Made {
        int id;
        std::unique_ptr<QObject> row;
    };

    std::deque<ChatData> waiting_;
    /// The rows made so far, which have not entered the list yet.
    std::vector<Made> _transform;
};

} // namespace corvana
