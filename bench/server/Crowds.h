#pragma once

#include "Wire.h"

#include <chrono>

namespace corvana::serverbench {

/// Clients that each send `Request` in their own way, and open again when the server answers or lets them go.
struct Crowd {
    int Count = 0;
    QByteArray Request;
    /// Sent at once. The rest follows a byte at a time, `Every` apart; when `Every` is zero it never follows, and the
    /// client waits for the server to answer or close.
    qsizetype AtOnce = 0;
    std::chrono::milliseconds Every{0};
    /// Each client opens a chat socket on `/ws/` instead, sends `Request` as one text frame, and goes with a TLS close
    /// but no WebSocket close.
    bool Chat = false;
    /// Each client speaks no TLS but sends `AtOnce` bytes of `Request` straight over TCP, such as the start of a client
    /// hello, and waits for the server to answer or close.
    bool Raw = false;
};

/// A call made beside crowds, every `Every` on a new connection, without waiting for the one before.
struct Errand {
    Call What;
    std::chrono::milliseconds Every{1000};
    Seconds Limit{30};
};

struct Besides {
    /// Of each errand, in their order.
    std::vector<Beside> Errands;
    /// How often a client of the crowds was let go, or not let in, and opened again.
    int Reopened = 0;
};

/// Lets `crowds` in over a few seconds, then makes `errands` for `duration`, and returns once each of their calls has
/// been answered or its limit has passed.
Besides ErrandsBesideCrowds(const Address& address, const std::vector<Crowd>& crowds,
                            const std::vector<Errand>& errands, Seconds duration);

/// What a game's first message to the server looks like: a TLS ClientHello in one record. `padded` makes it about 500
/// bytes, as some clients send it, with the extension made for that.
std::string ClientHello(bool padded = false);

/// Opens `count` TCP connections at once, each of which sends a TLS ClientHello and closes at once, with a reset when
/// `reset`. Gives how many got to send it.
int CutHandshakes(const Address& address, int count, bool reset);

/// The time until `call`, on a new connection, is answered 200; a new connection tries too each second until one is.
/// `limit` when none is.
double FirstAnswerMs(const Address& address, const Call& call, Seconds limit);

/// `count` calls one after another, each on a new connection.
Beside TimeOnNewConnections(const Address& address, const Call& call, int count, Seconds limit);

} // namespace corvana::serverbench
