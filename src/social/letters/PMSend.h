#pragma once

#include "base/Task.h"
#include "social/letters/PMMessageData.h"

namespace corvana {

/// Hands a letter to the game server.
class PMSend {
public:
    /// Runs to its end whatever becomes of the caller. Gives whether the letter was taken.
    static Task<bool> SendData(PMMessageData pm);
};

} // namespace corvana
