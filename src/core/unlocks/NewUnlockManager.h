#pragma once

#include "base/Service.h"
#include "core/unlocks/NewUnlock.h"

#include <deque>

namespace corvana {

/// Shows the announcements of new features one after another, each once in the life of an account.
class NewUnlockManager : public QObject, public Service<NewUnlockManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")

public:
    void Add(NewUnlock::UnlockElementEnum kind);
    void Show();
    void Open(NewUnlock::UnlockElementEnum kind);

    /// The announcement on screen, if any.
    NewUnlock* Current() const { return current_; }

signals:
    void opened(corvana::NewUnlock* announcement);

private:
    NewUnlock* current_ = nullptr;
    std::deque<NewUnlock::UnlockElementEnum> pendingUnlockQueue;
};

} // namespace corvana
