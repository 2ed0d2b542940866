/*
 * Parks intercepted requests as callbacks in a list, and answers them in the order in which they
 * came.
 */
#include "support/HeldReplies.h"

#include "support/GameTest.h"

namespace corvana {

struct HeldReplies::Requests {
    std::vector<std::function<void(HttpReply)>> finishes;
    std::size_t answered = 0;
};

HeldReplies::HeldReplies(GameTest& test, QString path)
    : test_(&test), path_(std::move(path)), requests_(std::make_shared<Requests>())
{
    // The script shares ownership of the list, so requests can still be parked after this object
    // has gone.
    test.Script(path_,
                [requests = requests_](HttpExchange& exchange) { requests->finishes.push_back(exchange.Hold()); });
}

int HeldReplies::Count() const
{
    return static_cast<int>(requests_->finishes.size());
}

void HeldReplies::Await() const
{
    test_->WaitForDelivery([this] { return requests_->finishes.size() > requests_->answered; });
}

void HeldReplies::Answer(HttpReply reply) const
{
    Await();
    requests_->finishes[requests_->answered++](std::move(reply));
}

void HeldReplies::StopHolding() const
{
    // Waits for a request first; giving the path back earlier would let it through to the server.
    Await();
    test_->Script(path_, {});
}

} // namespace corvana
