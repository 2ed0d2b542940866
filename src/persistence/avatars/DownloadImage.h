#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QImage>
#include <QObject>

namespace corvana {

/// Fetches players' photos, and keeps the player's own and the others' thumbnails as files.
/// Whatever shows avatars holds one; destroying it cancels its requests, whose callbacks then never run.
class DownloadImage : public QObject {
public:
    enum class ImageType { Big, Thumbnail };
    /// Gets a null image when the request failed. Pictures::Add turns an image into a name for a template.
    using ImageCallback = std::function<void(QImage)>;

    static constexpr char IMAGE_FILENAME[] = "LordIcon.jpg";

    using QObject::QObject;
    ~DownloadImage() override;

    Callback<QImage> OnSpriteReady;

    /// Delivers to OnSpriteReady.
    void GetImage(const QString& userID, ImageType type);
    /// The callback runs later, never inside the call.
    void GetImageWithCallback(const QString& userID, ImageType type, ImageCallback callback);

private:
    Task<> Fetch(QString userID, ImageType type, ImageCallback callback);

    int pending_ = 0;
};

} // namespace corvana
