#pragma once

#include <QByteArray>
#include <QTimer>

#include <chrono>
#include <list>
#include <optional>
#include <unordered_map>

namespace corvana::server {

/// What the server holds for its clients that their systems have not taken yet, across every connection, answers and
/// WebSocket frames alike, so that no number of clients that do not read can swell the server.
///
/// When it is full, the connection that has gone longest without its client taking anything is let go first, and one
/// whose client takes nothing for half a minute is let go anyway. A large piece that several connections send, such as
/// the event package, is counted once.
class UnsentBudget {
public:
    /// Room for a hundred chat pages to every one of 5,000 sockets' worth of ordinary traffic, and for the largest
    /// answer.
    static constexpr qint64 TotalBytes = 64 << 20;
    /// A client that takes nothing of what waits for it for this long has gone or will not read.
    static constexpr std::chrono::seconds MaxSilence{30};
    /// Pieces at least this large are shared by the connections that send them rather than copied.
    static constexpr qsizetype SharedBytes = 65'536;

    /// One connection's unsent bytes, as the budget sees them.
    class Holder {
    public:
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        virtual ~Holder() = default;

    protected:
        /// The budget lets the connection go: it must close, and leave the budget.
        virtual void LetGo() = 0;

    private:
        friend class UnsentBudget;
        /// Its own bytes, and the shared pieces that it keeps.
        qint64 own_ = 0;
        int pieces_ = 0;
        std::chrono::steady_clock::time_point lastTaken_;
        std::optional<std::list<Holder*>::iterator> place_;
    };

    explicit UnsentBudget(std::chrono::milliseconds maxSilence = MaxSilence);
    UnsentBudget(const UnsentBudget&) = delete;
    UnsentBudget& operator=(const UnsentBudget&) = delete;

    /// The holder keeps `bytes` more of its own. May let go of others, or of the holder itself, when the budget is
    /// full.
    void Add(Holder& holder, qint64 bytes);
    /// The holder keeps a piece that others may keep too; it is counted once for all of them.
    void AddShared(Holder& holder, const QByteArray& piece);
    /// The system has taken `bytes` of the holder's own.
    void Taken(Holder& holder, qint64 bytes);
    /// The holder no longer keeps the piece: the system has taken all of it, or the connection has gone.
    void TakenShared(Holder& holder, const QByteArray& piece);
    /// The holder keeps none of its own bytes any more; the shared pieces that it kept must have been given up first.
    void Leave(Holder& holder);

    qint64 Held() const { return held_; }

private:
    void Hold(Holder& holder);
    /// Its client has taken something: it goes to the back of the line.
    void Progressed(Holder& holder);
    void MakeRoom();
    void LetGoOfTheSilent();

    std::chrono::milliseconds maxSilence_;
    qint64 held_ = 0;
    /// Those that hold bytes, the one whose client has gone longest without taking any first.
    std::list<Holder*> holders_;
    /// Of each shared piece, how many holders keep it.
    std::unordered_map<const char*, int> shared_;
    QTimer silence_;
};

} // namespace corvana::server
