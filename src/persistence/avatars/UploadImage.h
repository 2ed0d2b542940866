#pragma once

#include "base/Task.h"

#include <QImage>

namespace corvana {

/// Sends the player's own photo to the game server.
class UploadImage {
public:
    /// Runs to its end whatever becomes of the caller; the outcome is only logged.
    static Task<> SendTexture(QImage texture);
};

} // namespace corvana
