#include "server/RequestBudget.h"

#include <algorithm>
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

RequestBudget::RequestBudget(Now now) : now_(std::move(now))
{
    retrying_.setSingleShot(true);
    retrying_.callOnTimeout([this] { Retry(); });
    trimming_.setSingleShot(true);
#ifdef __GLIBC__
    trimming_.callOnTimeout([] { malloc_trim(0); });
#endif
}

RequestBudget::Standing RequestBudget::Judge(Holder& holder, Clock::time_point now) const
{
    const Holder::Arrival arrival = holder.Arriving();
    // What has reached the server, read or not. Reading drops the TLS layer's own bytes, which no step may count.
    const qint64 reached = holder.heard_ + arrival.Unread;
    holder.stepped_ = std::min(holder.stepped_, reached);
    if (reached - holder.stepped_ >= arrival.Step) {
        holder.stepped_ = reached;
        holder.lastStep_ = now;
        holder.stepOfThisPart_ = true;
    }
    const bool recent = holder.lastStep_ && now - *holder.lastStep_ < StallsAfter;
    if (recent && holder.stepOfThisPart_)
        return Standing::Arriving;
    // What waits in the system's buffer cannot grow past its window: one that the server keeps waiting stops gaining,
    // and has not stalled.
    if (arrival.Unread >= arrival.Step)
        return Standing::Kept;
    return recent ? Standing::Spared : Standing::Stalled;
}

bool RequestBudget::Take(Holder& holder, qint64 bytes, bool large)
{
    qint64& room = large ? freeOnDisk_ : free_;
    const auto held = [large](const Holder& other) { return large ? other.onDisk_ : other.charged_; };
    if (room < bytes) {
        const Clock::time_point now = now_();
        // Only a request that is arriving, or kept waiting, makes others give way: one that trickles or sends nothing
        // waits its turn.
        if (const Standing standing = Judge(holder, now); standing != Standing::Arriving && standing != Standing::Kept)
            return false;
        // Chosen first and let go after, since letting go changes the list.
        std::vector<Holder*> yielding;
        qint64 freed = 0;
        // A small request holds no more than what has been read of it, and is sent again at once: it gives way as soon
        // as no step of it waits unread, however recently it went forward, and when it waits for room to read more of
        // itself, since requests that have each read part of themselves would otherwise wait for each other. A large
        // one keeps its share while its body arrives or waits unread; its head spares it no more than a small one's,
        // so that bodies that trickle hold no room for a second each time they are let in.
        const auto yields = [&](Holder& other) {
            const Standing standing = Judge(other, now);
            if (other.onDisk_ > 0)
                return standing != Standing::Arriving && standing != Standing::Kept;
            const Holder::Arrival arrival = other.Arriving();
            return arrival.Unread < arrival.Step || arrival.Stuck;
        };
        for (Holder* other : held_) {
            if (room + freed >= bytes)
                break;
            if (other != &holder && held(*other) > 0 && yields(*other)) {
                yielding.push_back(other);
                freed += held(*other);
            }
        }
        if (room + freed < bytes)
            return false;
        for (Holder* other : yielding) {
            Leave(*other);
            other->GiveWay();
        }
    }
    room -= bytes;
    (large ? holder.onDisk_ : holder.charged_) += bytes;
    // Being let in is no step: a body that trickles is cut off as soon as it is in the way.
    if (!holder.held_)
        holder.held_ = held_.insert(held_.end(), &holder);
    return true;
}

void RequestBudget::Settle(Holder& holder, qint64 keep)
{
    free_ += holder.charged_ - keep;
    holder.charged_ = keep;
    freeOnDisk_ += std::exchange(holder.onDisk_, 0);
    // The next request arrives by steps of its own.
    holder.stepped_ = holder.heard_;
    holder.stepOfThisPart_ = false;
    if (keep == 0)
        Forget(held_, holder.held_);
    Given();
}

void RequestBudget::Heard(Holder& holder, qint64 bytes)
{
    holder.heard_ += bytes;
    const std::optional<Clock::time_point> before = holder.lastStep_;
    Judge(holder, now_());
    if (holder.held_ && holder.lastStep_ != before)
        held_.splice(held_.end(), held_, *holder.held_);
}

void RequestBudget::HeadDone(Holder& holder)
{
    // What waits unread already is the body's.
    holder.stepped_ = holder.heard_;
    holder.stepOfThisPart_ = false;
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
    freeOnDisk_ += std::exchange(holder.onDisk_, 0);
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
    // Those that are arriving come first, and those that have stalled last. One that the server has kept waiting has
    // stopped gaining, and comes after those that are arriving: so many that give way and come again, to wait again,
    // never keep out one that has just come. Of those that are arriving the last to come goes first, so that one that
    // comes just after hundreds that open again at once is not kept waiting past its second, to wait behind them all;
    // the others go in the order in which they came.
    std::vector<Holder*> standings[4];
    const Clock::time_point now = now_();
    for (Holder* holder : waiting_)
        standings[static_cast<int>(Judge(*holder, now))].push_back(holder);
    std::ranges::reverse(standings[static_cast<int>(Standing::Arriving)]);
    bool blocked[2] = {false, false};
    for (const std::vector<Holder*>& holders : standings) {
        for (Holder* holder : holders) {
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
