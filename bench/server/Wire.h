#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// Games as the server sees them: TLS connections to a loopback port. Every wait has a limit, so that a server that
/// stalls or dies costs the benchmark time, not its end.
namespace corvana::serverbench {

using Seconds = std::chrono::seconds;

struct Address {
    quint16 Port = 0;
    /// The server's certificate, which the clients trust.
    QString Certificate;
};

/// One request as a game sends it.
struct Call {
    QByteArray Method = "GET";
    QByteArray Path;
    /// An URL-encoded form, for a POST, unless another type is given.
    QByteArray Form;
    QByteArray ContentType = "application/x-www-form-urlencoded";
};

/// The time of `call` on a new connection while `silentCount` TCP connections are open that never send a byte;
/// `limit` when it is not answered by then.
double StallMs(const Address& address, const Call& call, int silentCount, Seconds limit);

/// Sends `count` chunked bodies of `bytes` each at once, and returns when every one has been answered, refused or
/// cut off, or `limit` has passed. Gives how many of them were answered.
int SendChunkedBodies(const Address& address, const QByteArray& path, int count, std::int64_t bytes, Seconds limit);

struct Beside {
    /// Of each call, on a new connection; the limit for one that got no answer.
    std::vector<double> Ms;
    /// Of each call in the same order, the status of its answer; 0 for none.
    std::vector<unsigned> Statuses;
    /// Calls answered with another status than 200, or not at all.
    int Failed = 0;
    /// Of those, how many had each status; 0 for no answer.
    std::map<unsigned, int> FailedWith;
    /// How often a held connection was let go and opened again.
    int Reopened = 0;
};

/// Opens `count` connections, calls `opened` once all are open, and then lets each send a request for `path` with a
/// body of `lengths[i % size]` bytes, but for its last byte, and wait; a connection that the server lets go opens and
/// does the same again. Meanwhile `call` is made `calls` times, a second apart, each on a new connection. Calls
/// `held` before the connections close.
Beside CallsBesideHeldBodies(const Address& address, const QByteArray& path, int count, const std::vector<int>& lengths,
                             const Call& call, int calls, const std::function<void()>& opened,
                             const std::function<void()>& held);

struct Load {
    double RequestsPerSecond = 0;
    double P99Ms = 0;
    int Failed = 0;
};

/// `clients` games at once, each on a connection of its own that it keeps, each asking `call` `requestsEach` times
/// as fast as it is answered. A connection that the server closes is opened again, within the same request's time.
Load MeasureLoad(const Address& address, const Call& call, int clients, int requestsEach, Seconds limit);

/// The time of each of `count` calls, one after another on one kept connection (opened again if the server closes
/// it), after one that is not counted.
/// Fewer come back when the server stops answering.
std::vector<double> TimeCalls(const Address& address, const Call& call, int count, Seconds limit);
/// The same for calls that differ: the first is not counted, and each of the others gives a time.
std::vector<double> TimeCalls(const Address& address, const std::vector<Call>& calls, Seconds limit);

} // namespace corvana::serverbench
