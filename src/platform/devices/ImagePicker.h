#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QImage>
#include <QString>

namespace corvana {

/// Lets the player pick a picture from the device. Await it in a member of the panel that asks, so that an answer
/// for a panel that is gone is dropped. No answer comes inside the call.
class ImagePicker {
public:
    /// Whether the player's pictures may be read.
    static Task<bool> RequestPermission();
    /// The picked file's path; empty when the player cancels, or when the picker is open already.
    static Task<QString> Pick();
    /// The file as 8-bit RGB, scaled down to the largest side; a null image when it cannot be decoded.
    static QImage Load(const QString& path, int largestSide);

    /// For the chooser. An empty path cancels.
    static bool IsOpen();
    static QString PicturesFolder();
    static void Choose(const QString& path);
    static Callback<>& OnOpenChanged();

    static void SetPermission(bool granted);
    /// Answers the next Pick() with this path, without the chooser.
    static void SetNextPick(const QString& path);
};

} // namespace corvana
