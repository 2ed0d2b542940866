#pragma once

#include "base/Service.h"
#include "base/Task.h"
#include "persistence/requests/Status.h"

#include <QObject>

#include <functional>

namespace corvana {

/// Keeps the server's copy of the player's public profile up to date.
class SendLordData : public QObject, public Service<SendLordData> {
public:
    /// Sends the whole profile; the outcome is only logged.
    Task<> SendData();
    /// Asks the server for a name, and reports one outcome unless the account is gone by then. It changes nothing
    /// in the game.
    Task<> LordChangeNameAsync(QString name, std::function<void(ServerStatus)> feedBack);
    bool IsChangingName() const { return changingName_; }

private:
    bool changingName_ = false;
};

} // namespace corvana
