#pragma once

#include "kit/widgets/PagedList.h"
#include "social/letters/PMMessageData.h"

namespace corvana {

/// The player's letters, the newest first.
class Inbox : public PagedList {
public:
    /// The position is 1 at the top of the list and 0 at its bottom.
    void OnScroll(double position);

private:
    HttpRequest PageRequest() const override;
    bool TakeReply(const HttpReply& reply) override;
    QObject* InstantiateRankingItem(const PMMessageData& letter);
    void RemoveLetter(const QObject* row);
};

} // namespace corvana
