#include "server/RequestBudget.h"

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvana::server {

namespace {

using Clock = std::chrono::steady_clock;

template <class List>
void Forget(List& list, std::optional<typename List::iterator>& place)
{
    if (place)
        list.erase(*std::exchange(place, std::nullopt));
}

} // namespace

RequestBudget::RequestBudget()
{
    retrying_.setSingleShot(true);
    retrying_.callOnTimeout([this] { Retry(); });
    trimming_.setSingleShot(true);
#ifdef __GLIBC__
    trimming_.callOnTimeout([] { malloc_trim(0); });
#endif
}

bool RequestBudget::MayGiveWay(const Holder& holder, Clock::time_point now) const
{
    if (holder.large_ && now - holder.lastProgress_ < LargeStallsAfter)
        return false;
    return !holder.IsArriving();
}

bool RequestBudget::Take(Holder& holder, qint64 bytes, bool large)
{
    const qint64 floor = large ? KeptForSmallBytes : 0;
    // Only a request that is arriving makes others give way: one that trickles or sends nothing waits its turn.
    if (free_ - bytes < floor && !holder.IsArriving())
        return false;
    if (free_ - bytes < floor) {
        // Chosen first and let go after, since letting go changes the list.
        std::vector<Holder*> yielding;
        qint64 freed = 0;
        const Clock::time_point now = Clock::now();
        for (Holder* other : held_) {
            if (free_ + freed - bytes >= floor)
                break;
            if (other != &holder && MayGiveWay(*other, now)) {
                yielding.push_back(other);
                freed += other->charged_;
            }
        }
        if (free_ + freed - bytes < floor)
            return false;
        for (Holder* other : yielding) {
            Leave(*other);
            other->GiveWay();
        }
    }
    free_ -= bytes;
    holder.charged_ += bytes;
    holder.large_ = holder.large_ || large;
    // A request that begins, or whose large share is let in, has just gone forward.
    if (large || !holder.held_)
        Heard(holder, ProgressBytes);
    return true;
}

void RequestBudget::Settle(Holder& holder, qint64 keep)
{
    free_ += holder.charged_ - keep;
    holder.charged_ = keep;
    holder.large_ = false;
    if (keep == 0)
        Forget(held_, holder.held_);
    Given();
}

void RequestBudget::Heard(Holder& holder, qint64 bytes)
{
    holder.unheard_ += bytes;
    if (holder.unheard_ < ProgressBytes && holder.held_)
        return;
    holder.unheard_ = 0;
    holder.lastProgress_ = Clock::now();
    if (holder.held_)
        held_.splice(held_.end(), held_, *holder.held_);
    else if (holder.charged_ > 0)
        holder.held_ = held_.insert(held_.end(), &holder);
}

void RequestBudget::Wait(Holder& holder, qint64 bytes, bool large)
{
    holder.wanted_ = bytes;
    holder.wantsLarge_ = large;
    if (!holder.waiting_)
        holder.waiting_ = waiting_.insert(waiting_.end(), &holder);
    if (!retrying_.isActive())
        retrying_.start(RetryEvery);
}

void RequestBudget::Leave(Holder& holder)
{
    Forget(waiting_, holder.waiting_);
    Forget(held_, holder.held_);
    free_ += std::exchange(holder.charged_, 0);
    holder.large_ = false;
    Given();
}

void RequestBudget::TrimSoon()
{
    if (!trimming_.isActive())
        trimming_.start(std::chrono::seconds(1));
}

void RequestBudget::Given()
{
    // Not at once, since the one who gave may be in the middle of its own reading, and not for every request that is
    // answered, since trying costs a look at each that waits.
    if (!waiting_.empty() && (!retrying_.isActive() || retrying_.remainingTimeAsDuration() > RetrySoon))
        retrying_.start(RetrySoon);
    TrimSoon();
}

void RequestBudget::Retry()
{
    // Those whose bytes are arriving come before those that have stalled, which must not keep them out; each in the
    // order in which they came.
    std::vector<Holder*> arriving;
    std::vector<Holder*> stalled;
    for (Holder* holder : waiting_)
        (holder->IsArriving() ? arriving : stalled).push_back(holder);
    bool blocked[2] = {false, false};
    for (const std::vector<Holder*>* holders : {&arriving, &stalled}) {
        for (Holder* holder : *holders) {
            if (blocked[0] && blocked[1])
                break;
            // Letting one in may have made another give way, and a later one may not pass an earlier one of its kind.
            if (!holder->waiting_ || blocked[holder->wantsLarge_])
                continue;
            if (!Take(*holder, holder->wanted_, holder->wantsLarge_)) {
                blocked[holder->wantsLarge_] = true;
                continue;
            }
            Forget(waiting_, holder->waiting_);
            holder->GoOn();
        }
    }
    if (!waiting_.empty())
        retrying_.start(RetryEvery);
}

} // namespace corvana::server
