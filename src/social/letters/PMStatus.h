#pragma once

#include "base/Task.h"
#include "social/letters/PMMessageData.h"

#include <functional>

namespace corvana {

/// Tells the game server that a letter has been read or deleted.
class PMStatus {
public:
    enum class Status { MessageNew, MessageRead, MessageDelete };

    /// Runs to its end whatever becomes of the caller.
    static Task<> SendData(PMMessageData pm, Status status, std::function<void(bool succeeded)> onComplete = {});
};

} // namespace corvana
