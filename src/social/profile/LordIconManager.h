#pragma once

#include "base/Task.h"

#include <QImage>

namespace corvana {

/// Picks the player's photo from the device, and keeps it as a file.
class LordIconManager {
public:
    static constexpr int IMAGE_SIZE_ORIGIN = 1024;

    /// A null image when the player refuses or cancels, or when the file is no picture.
    static Task<QImage> RequestPermissionAndPickImage();

    static QString mainImagePath();
    static bool ImageExists();
    static void SaveTextureToFile(const QImage& photo);
    /// The name of the file's photo as a picture; empty when it cannot be read.
    static QString LoadSpriteFromFile(const QString& filePath);
    static QString LoadSprite() { return LoadSpriteFromFile(mainImagePath()); }

private:
    /// The picture is scaled down until its longer side is at most `maxSize`.
    static Task<QImage> PickImage(int maxSize);
};

} // namespace corvana
