#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QImage>

namespace corvana {

/// Lets the player cut a square out of a picture. No answer comes inside the call.
class ImageCropper {
public:
    static constexpr int ResultSide = 1024;

    /// What happens to the next picture. Only with Screen does the player see anything.
    enum class Outcome { Screen, Middle, Cancelled };

    /// The square as 8-bit RGB of ResultSide; a null image when the player cancels or the cropper is open already.
    static Task<QImage> CropSquare(QImage picture);
    static bool IsOpen();

    /// For the screen. An empty square cancels.
    static QImage Picture();
    static void Choose(QRect square);
    static Callback<>& OnOpenChanged();

    static void SetOutcome(Outcome outcome);
};

} // namespace corvana
