#pragma once

#include <QTimer>

#include <chrono>
#include <functional>
#include <list>
#include <optional>

namespace corvana::server {

/// The bytes that requests in progress hold, across all connections, so that no number of clients that stall, hoard
/// or flood can swell the server or keep a game's save out.
///
/// A head, and a body whose length is not declared, hold the bytes that have arrived of them. A request whose head
/// declares the length of its body takes its whole share as soon as its head is complete, so that one that does not
/// fit is not read at all, and one that has been let in never waits again. A small one's share is memory; a large
/// one's is room on disk, where its body waits as it arrives, so that large ones take none of the memory that saves
/// need. Whatever its size, a request is arriving while the part of it that is coming, its head or its body, has
/// gained a step in the last second, and has stalled when it has gained none and none waits unread. When a request
/// that is arriving, or that the server keeps waiting, does not fit, requests that have stalled give way, and small
/// ones of which no step waits unread, the one that has gone longest without a step first; when even that would not
/// make room, it waits unread. Those that wait are let in as room comes back: those that are arriving first, the last
/// to come first, then those that the server keeps waiting, then those that have stalled, these in the order in which
/// they came.
class RequestBudget {
public:
    /// Head and body together. A save is at most 50 KiB.
    static constexpr qint64 SmallRequestBytes = 131'072;
    /// What heads and small bodies may hold of the server's memory: room for more than 700 games to send their saves
    /// at once.
    static constexpr qint64 TotalBytes = 48 << 20;
    /// What large bodies may hold on disk: 32 of the largest at once.
    static constexpr qint64 LargeBytes = 256 << 20;
    /// What a body must gain to go forward, whatever its size: one that trickles a byte at a time stands still.
    static constexpr qint64 StepBytes = 1024;
    /// A request that has gained less than a step in this long has stalled, so that uploads that pause between their
    /// pieces do not cut each other off in turn.
    static constexpr std::chrono::milliseconds StallsAfter{1000};
    /// How often those that wait try again, as requests that arrive now may have stalled by then.
    static constexpr std::chrono::milliseconds RetryEvery{250};
    /// How soon they try after room has been given back.
    static constexpr std::chrono::milliseconds RetrySoon{10};

    static bool IsSmall(qint64 requestBytes) { return requestBytes <= SmallRequestBytes; }

    /// A request in progress, as the budget sees it: one connection's.
    class Holder {
    public:
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        virtual ~Holder() = default;

    protected:
        /// What of the request in progress waits in the system's buffer, unread, and what it must gain to go forward: a
        /// step, all of the rest of it when that is less, or a trickle of a head; at least a byte.
        struct Arrival {
            qint64 Unread = 0;
            qint64 Step = StepBytes;
            /// It holds part of its request and waits for room to read more of it: it cannot go on until another
            /// gives way, so when every holder is such a one, none would.
            bool Stuck = false;
        };
        virtual Arrival Arriving() const = 0;
        /// The budget has taken its share back: the request is answered 503 and its connection goes. Must not call
        /// back into the budget but to leave it.
        virtual void GiveWay() = 0;
        /// What the request waited for has been taken for it. Must not call back into the budget.
        virtual void GoOn() = 0;

    private:
        friend class RequestBudget;
        /// Memory, and room on disk for a large body.
        qint64 charged_ = 0;
        qint64 onDisk_ = 0;
        /// What the server has read of the connection, and what had reached it, read or not, at its last step.
        qint64 heard_ = 0;
        qint64 stepped_ = 0;
        std::optional<std::chrono::steady_clock::time_point> lastStep_;
        /// Whether that step was of the part that is coming now, rather than of the head before its body.
        bool stepOfThisPart_ = false;
        std::optional<std::list<Holder*>::iterator> held_;
        std::optional<std::list<Holder*>::iterator> waiting_;
        qint64 wanted_ = 0;
        bool wantsLarge_ = false;
    };

    using Now = std::function<std::chrono::steady_clock::time_point()>;

    /// `now` tells the time, by default the system's.
    explicit RequestBudget(Now now = std::chrono::steady_clock::now);

    /// Takes `bytes` more for the holder, a large request's share on disk when `large` is true. When they do not fit
    /// and the holder is arriving, stalled requests give way if that makes room. False when they do not fit.
    bool Take(Holder& holder, qint64 bytes, bool large);
    /// The holder's request has been answered: it keeps `keep` bytes, which already belong to its next request.
    void Settle(Holder& holder, qint64 keep);
    /// The server has read bytes of the holder's request. It has gone forward once they make a step.
    void Heard(Holder& holder, qint64 bytes);
    /// The holder's head is complete. Its body arrives only by steps of its own: a client that sends a head at once
    /// and then trickles is not arriving.
    void HeadDone(Holder& holder);
    /// The holder waits, unread, until `bytes` fit.
    void Wait(Holder& holder, qint64 bytes, bool large);
    /// Gives back all that the holder has and forgets it.
    void Leave(Holder& holder);

    /// Hands freed memory back to the system a moment from now: requests
    /// and connections come and go in pieces of many sizes, and the gaps that they leave between longer-lived blocks
    /// would otherwise stay with the server.
    void TrimSoon();

private:
    /// How a request stands, the order in which those that wait are let in.
    enum class Standing {
        /// The part that is coming has gained a step in the last second: it may make others give way.
        Arriving,
        /// Not arriving, since the server keeps it waiting or has not read it yet: a step of it waits unread. Its
        /// bytes have filled the system's window, which cannot grow, so it has stopped gaining but has not stalled: it
        /// never gives way, and may make others give way.
        Kept,
        /// Neither, but it went forward in the last second, by its head when its body is coming: it makes none give
        /// way, and waits before those that have stalled.
        Spared,
        /// It has gained no step in the last second and none waits unread.
        Stalled,
    };

    /// Counts the step that the holder's request has made since it was last judged.
    Standing Judge(Holder& holder, std::chrono::steady_clock::time_point now) const;
    void Given();
    void Retry();

    Now now_;
    qint64 free_ = TotalBytes;
    qint64 freeOnDisk_ = LargeBytes;
    /// Those that hold bytes, the one that has gone longest without a step first.
    std::list<Holder*> held_;
    /// Those that wait, the first to come first.
    std::list<Holder*> waiting_;
    QTimer retrying_;
    QTimer trimming_;
};

} // namespace corvana::server
