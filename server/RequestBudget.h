#pragma once

#include <QTimer>

#include <chrono>
#include <list>
#include <optional>

namespace corvana::server {

/// The bytes that requests in progress hold, across all connections, so that no number of clients that stall, hoard
/// or flood can swell the server or keep a game's save out.
///
/// A head, and a body whose length is not declared, hold the bytes that have arrived of them. A request whose head
/// declares the length of its body takes its whole share as soon as its head is complete, so that one that does not
/// fit is not read at all, and one that has been let in never waits again; a large one never takes the room that is
/// kept for small ones. When a request does not fit, requests that have stalled give way, the one that has gone longest
/// without going forward (a KiB) first; when even that would not make room, the request waits unread. Those that wait
/// with bytes arriving are let in before those that have stalled, and only they make others give way.
class RequestBudget {
public:
    /// Head and body together. A save is at most 50 KiB.
    static constexpr qint64 SmallRequestBytes = 131'072;
    /// Room for 200 games to send their saves at once.
    static constexpr qint64 KeptForSmallBytes = 200 * 65'536;
    /// Besides that, four of the largest bodies at once.
    static constexpr qint64 TotalBytes = 48 << 20;
    /// A large request that has been let in is cut off only once it has gone this long without going forward, so that
    /// uploads that pause between their pieces do not cut each other off in turn.
    static constexpr std::chrono::milliseconds LargeStallsAfter{1000};
    /// How often those that wait try again, as requests that arrive now may have stalled by then.
    static constexpr std::chrono::milliseconds RetryEvery{250};
    /// What a request must receive to go forward: one that trickles a byte at a time stands still.
    static constexpr qint64 ProgressBytes = 1024;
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
        /// Whether more than a trickle of the request waits to be read: then it has not stalled, however long ago its
        /// last byte came.
        virtual bool IsArriving() const = 0;
        /// The budget has taken its share back: the request is answered 503 and its connection goes. Must not call
        /// back into the budget but to leave it.
        virtual void GiveWay() = 0;
        /// What the request waited for has been taken for it. Must not call back into the budget.
        virtual void GoOn() = 0;

    private:
        friend class RequestBudget;
        qint64 charged_ = 0;
        bool large_ = false;
        std::chrono::steady_clock::time_point lastProgress_;
        /// Bytes that have arrived since its last step forward.
        qint64 unheard_ = 0;
        std::optional<std::list<Holder*>::iterator> held_;
        std::optional<std::list<Holder*>::iterator> waiting_;
        qint64 wanted_ = 0;
        bool wantsLarge_ = false;
    };

    RequestBudget();

    /// Takes `bytes` more for the holder, a large request's share when `large` is true. When they do not fit and the
    /// holder is arriving, stalled requests give way if that makes room. False when they do not fit.
    bool Take(Holder& holder, qint64 bytes, bool large);
    /// The holder's request has been answered: it keeps `keep` bytes, which already belong to its next request.
    void Settle(Holder& holder, qint64 keep);
    /// Bytes of the holder's request have arrived. It has gone forward once they make a step.
    void Heard(Holder& holder, qint64 bytes);
    /// The holder waits, unread, until `bytes` fit.
    void Wait(Holder& holder, qint64 bytes, bool large);
    /// Gives back all that the holder has and forgets it.
    void Leave(Holder& holder);

    /// Hands freed memory back to the system a moment from now: requests
    /// and connections come and go in pieces of many sizes, and the gaps that they leave between longer-lived blocks
    /// would otherwise stay with the server.
    void TrimSoon();

private:
    bool MayGiveWay(const Holder& holder, std::chrono::steady_clock::time_point now) const;
    void Given();
    void Retry();

    qint64 free_ = TotalBytes;
    /// Those that hold bytes, the one that has gone longest without going forward first.
    std::list<Holder*> held_;
    /// Those that wait, the first to come first.
    std::list<Holder*> waiting_;
    QTimer retrying_;
    QTimer trimming_;
};

} // namespace corvana::server
