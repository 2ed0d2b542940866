#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QImage>
#include <QObject>

namespace corvana {

/// Fetches single pictures of an event by name, and keeps them as files. A failure calls nobody back.
class DownloadEventImage : public QObject {
public:
    /// The server has one size only.
    enum class ImageType { Big, Thumbnail };

    Callback<QImage> OnSpriteReady;

    /// Delivers to OnSpriteReady.
    void GetImage(const QString& name, ImageType type);
    Task<> GetImageWithCallback(QString name, ImageType type, std::function<void(QImage)> callback);
};

} // namespace corvana
