#include "server/UnsentBudget.h"

namespace corvana::server {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

UnsentBudget::UnsentBudget(std::chrono::milliseconds maxSilence) : maxSilence_(maxSilence)
{
    // A holder is let go within a thirtieth of its time after its time is up.
    silence_.setInterval(std::max(maxSilence / 30, std::chrono::milliseconds(1)));
    silence_.callOnTimeout([this] { LetGoOfTheSilent(); });
}

void UnsentBudget::Add(Holder& holder, qint64 bytes)
{
    if (bytes <= 0)
        return;
    Hold(holder);
    holder.own_ += bytes;
    held_ += bytes;
    MakeRoom();
}

void UnsentBudget::AddShared(Holder& holder, const QByteArray& piece)
{
    Hold(holder);
    ++holder.pieces_;
    if (shared_[piece.constData()]++ == 0)
        held_ += piece.size();
    MakeRoom();
}

void UnsentBudget::Taken(Holder& holder, qint64 bytes)
{
    const qint64 taken = std::min(bytes, holder.own_);
    holder.own_ -= taken;
    held_ -= taken;
    Progressed(holder);
}

void UnsentBudget::TakenShared(Holder& holder, const QByteArray& piece)
{
    const auto found = shared_.find(piece.constData());
    if (found == shared_.end() || holder.pieces_ == 0)
        return;
    --holder.pieces_;
    if (--found->second == 0) {
        held_ -= piece.size();
        shared_.erase(found);
    }
    Progressed(holder);
}

void UnsentBudget::Leave(Holder& holder)
{
    held_ -= std::exchange(holder.own_, 0);
    if (holder.place_)
        holders_.erase(*std::exchange(holder.place_, std::nullopt));
    if (holders_.empty())
        silence_.stop();
}

void UnsentBudget::Hold(Holder& holder)
{
    if (holder.place_)
        return;
    // Its wait begins now.
    holder.lastTaken_ = Clock::now();
    holder.place_ = holders_.insert(holders_.end(), &holder);
    if (!silence_.isActive())
        silence_.start();
}

void UnsentBudget::Progressed(Holder& holder)
{
    if (holder.own_ == 0 && holder.pieces_ == 0)
        return Leave(holder);
    holder.lastTaken_ = Clock::now();
    if (holder.place_)
        holders_.splice(holders_.end(), holders_, *holder.place_);
}

void UnsentBudget::MakeRoom()
{
    // The one that has just written is at the back, so it goes last.
    while (held_ > TotalBytes && !holders_.empty()) {
        Holder* slowest = holders_.front();
        slowest->LetGo();
        // Letting go must have made it leave; if not, it leaves now, so that the loop ends.
        if (slowest->place_)
            Leave(*slowest);
    }
}

void UnsentBudget::LetGoOfTheSilent()
{
    const Clock::time_point now = Clock::now();
    while (!holders_.empty() && now - holders_.front()->lastTaken_ >= maxSilence_) {
        Holder* silent = holders_.front();
        silent->LetGo();
        if (silent->place_)
            Leave(*silent);
    }
}

} // namespace corvana::server
