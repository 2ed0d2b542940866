#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Deletes the player's account on the server and on this device. The server acts before it answers, so the request
/// must outlive the panel.
class AccountDeletion : public QObject, public Service<AccountDeletion> {
public:
    /// After a success nothing is saved any more, and the game quits once the player has read the news.
    Task<> Delete();
};

} // namespace corvana
