/*
 * Queues new features and opens their announcements one at a time. Add only queues, Show takes the
 * next from the front, and closing one calls Show again until the queue is empty.
 */
#include "core/unlocks/NewUnlockManager.h"

#include "core/state/GameData.h"

#include <QMetaEnum>

#include <utility>

namespace corvana {

void NewUnlockManager::Add(NewUnlock::UnlockElementEnum kind)
{
    const QString name = QMetaEnum::fromType<NewUnlock::UnlockElementEnum>().valueToKey(static_cast<int>(kind));
    // A name not yet in the map reads as false, so it is marked and queued in one step.
    if (!std::exchange(GameData.newUnlocked[name], true))
        pendingUnlockQueue.push_back(kind);
}

void NewUnlockManager::Show()
{
    if (current_ || pendingUnlockQueue.empty())
        return;
    const NewUnlock::UnlockElementEnum kind = pendingUnlockQueue.front();
    pendingUnlockQueue.pop_front();
    Open(kind);
}

void NewUnlockManager::Open(NewUnlock::UnlockElementEnum kind)
{
    current_ = new NewUnlock(this);
    current_->Init(kind);
    current_->onClose.Set(this, [this] {
        // Must be cleared first, as Show returns while an announcement is current.
        current_ = nullptr;
        Show();
    });
    emit opened(current_);
}

} // namespace corvana
