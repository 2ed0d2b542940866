#pragma once

#include "platform/Http.h"

#include <QObject>

namespace corvana {

/// Stands between the game and the real server, and spoils requests in the way that was last set.
class UnreliableNetwork : public QObject {
public:
    enum class Fault { None, Offline, Refuses, Garbles, Stalls, LosesReplies };

    /// Takes over the requests of a game that is about to start.
    void Attach();
    /// Whatever has stalled goes on to the server now, and is answered late.
    void Set(Fault fault);
    bool IsSound() const { return fault_ == Fault::None; }

private:
    using Finish = std::function<void(HttpReply)>;

    void Handle(HttpExchange& exchange);
    Task<> Forward(HttpRequest request, Finish finish);

    Fault fault_ = Fault::None;
    std::vector<std::pair<HttpRequest, Finish>> stalled_;
    size_t spoiled_ = 0;
    bool forwarding_ = false;
};

} // namespace corvana
