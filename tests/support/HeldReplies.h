#pragma once

#include "platform/Http.h"

#include <memory>

namespace corvana {

class GameTest;

/// The replies to one path that the test gives in its own time, from GameTest::HoldReplies on. The game can send a
/// request some frames after the click that asks for it, and later still on a busy machine, so whatever the test does
/// with a held request waits first until the request has come.
///
///     HeldReplies history = HoldReplies("v1/Chat/GetChatMessages.php");
///     Click("menuChat");
///     history.StopHolding();
///     ...
///     history.Answer(HttpReply::Answer(200, page));
///
/// Copies share the requests.
class HeldReplies {
public:
    /// Requests held so far, answered or not.
    int Count() const;
    /// Waits until a request that has no reply yet has been held.
    void Await() const;
    /// Replies to the oldest held request that has no reply yet, once it has come.
    void Answer(HttpReply reply) const;
    void operator()(HttpReply reply) const { Answer(std::move(reply)); }
    /// Waits as Await does, then lets the requests after that one go on to the server.
    void StopHolding() const;

private:
    friend class GameTest;
    struct Requests;

    HeldReplies(GameTest& test, QString path);

    GameTest* test_;
    QString path_;
    std::shared_ptr<Requests> requests_;
};

} // namespace corvana
