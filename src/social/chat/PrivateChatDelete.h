#pragma once

#include "base/Task.h"
#include "persistence/requests/Status.h"

namespace corvana {

/// Has the server delete the player's conversation with a partner.
class PrivateChatDelete {
public:
    /// Any answer below 400 is a success, whatever it says.
    static Task<ServerStatus> SendAsync(QString userID);
    static void ShowError();
};

} // namespace corvana
