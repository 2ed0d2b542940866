#pragma once

#include "ServerProcess.h"

#include <chrono>
#include <memory>

namespace corvana::serverbench {

/// Clients that each press the server in a way of their own, from the moment that they are added until the attack
/// stops, on threads of their own so that the game's calls beside them are not held up by them; what they count goes
/// into one figure.
class Attack {
public:
    explicit Attack(const Address& address);
    ~Attack();
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    /// One TLS connection writes `count` of `call`, kept alive, and never reads an answer.
    void Unread(const Call& call, int count);
    /// `connections` TLS connections, each of which writes `count` of `call` at once and reads every answer meanwhile,
    /// and then does so again; counts the answers.
    void Pipelined(const Call& call, int count, int connections);
    /// One TLS connection that writes batches of `batch` of `call`, each as soon as the one before has been written,
    /// and reads every answer meanwhile; counts the answers.
    void KeepPipelining(const Call& call, int batch);
    /// `threads` threads, each of which opens connection after connection, writes a client hello in records of one
    /// byte each and resets the connection (`SO_LINGER` 0); counts the connections made.
    void TinyRecordHellos(int threads);
    /// `sockets` chat sockets that write masked pings of 125 bytes as fast as they can and never read; counts those
    /// that the server has closed by the end.
    void UnreadPings(int sockets);
    /// `sockets` boss sockets on `/ev/` that read all that comes, and each report a hit every `every`; counts those
    /// that the server closes.
    void BossHits(int sockets, std::chrono::milliseconds every);

    /// Clients that write without reading stop writing, and keep their connections, once the server holds more than
    /// `megabytes`, so that it does not take the memory of the whole machine; a line on the error output says when.
    void StopWritingAbove(const ServerProcess& server, double megabytes);

    /// Ends every client, and gives what they counted.
    int Stop();
    /// Of the sockets, those that could not open.
    int Unopened() const;

private:
    struct Clients;
    std::unique_ptr<Clients> clients_;
};

/// Says `count` texts of `letters` letters each in the global chat, over a chat socket as a game does, and returns once
/// the server has sent each of them back.
void SayInChat(const Address& address, int count, int letters);

/// The bytes of the body of the answer to `call`; 0 for none.
qsizetype AnswerBytes(const Address& address, const Call& call);

} // namespace corvana::serverbench
