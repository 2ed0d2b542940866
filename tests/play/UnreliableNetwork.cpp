/*
 * Spoils the game's HTTP requests according to the one fault in force. Handle sees each
 * intercepted request and answers it, holds it or lets it pass. Forward sends held ones on, and
 * marks its own sending so that Handle does not spoil it again.
 */
#include "play/UnreliableNetwork.h"

#include "platform/Network.h"

namespace corvana {

void UnreliableNetwork::Attach()
{
    // Cleared before Set, which would otherwise forward the last game's requests.
    stalled_.clear();
    Set(fault_);
    Http::Intercept([this](HttpExchange& exchange) { Handle(exchange); });
}

void UnreliableNetwork::Set(Fault fault)
{
    fault_ = fault;
    Network::SetReachable(fault != Fault::Offline);
    for (const auto& [request, finish] : std::exchange(stalled_, {}))
        Forward(request, finish);
}

void UnreliableNetwork::Handle(HttpExchange& exchange)
{
    static constexpr std::array statuses{500, 403, 503, 429};
    static constexpr std::array nonsense{
        "", "<html>Oops</html>", "null", "[]", "{}", "[null]", R"({"status":"success","data":null})"};
    if (forwarding_)
        return;
    switch (fault_) {
    case Fault::None:
    case Fault::Offline:
        break;
    case Fault::Refuses:
        exchange.Answer(HttpReply::Answer(statuses[spoiled_++ % statuses.size()]));
        break;
    case Fault::Garbles:
        exchange.Answer(HttpReply::Answer(200, nonsense[spoiled_++ % nonsense.size()]));
        break;
    case Fault::Stalls:
        stalled_.emplace_back(exchange.Request, exchange.Hold());
        break;
    case Fault::LosesReplies:
        Forward(exchange.Request, [finish = exchange.Hold()](HttpReply) { finish(HttpReply::NoConnection()); });
        break;
    }
}

Task<> UnreliableNetwork::Forward(HttpRequest request, Finish finish)
{
    // The mark covers only the call to Send, not the wait for the reply, so requests the game
    // makes meanwhile are still spoiled.
    forwarding_ = true;
    Task<HttpReply> reply = Http::Send(request.Retry({}).OnAttemptFailed({}));
    forwarding_ = false;
    finish(co_await reply);
}

} // namespace corvana
