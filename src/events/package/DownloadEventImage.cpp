/*
 * Delivers a picture by name, from the cache file if there is one and otherwise from the server. A
 * download is written to the cache before the callback gets it, so the next request for that name
 * needs no network.
 */
#include "events/package/DownloadEventImage.h"

#include "base/Log.h"
#include "persistence/requests/GameServer.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"

namespace corvana {

void DownloadEventImage::GetImage(const QString& name, ImageType type)
{
    GetImageWithCallback(name, type, [this](const QImage& image) { OnSpriteReady(image); });
}

// Name and callback are taken by value because the coroutine still uses them after it has been
// suspended.
Task<> DownloadEventImage::GetImageWithCallback(QString name, ImageType, std::function<void(QImage)> callback)
{
    const QString cachePath = Storage::CachePath(name);
    if (const std::optional<QByteArray> cached = Storage::Read(cachePath)) {
        callback(Pictures::Decode(*cached));
        co_return;
    }

    const HttpRequest request = GameServer::Get("/Event/Data/" + name);
    const HttpReply reply = co_await Http::Send(request);
    const QImage image = reply.Ok() ? Pictures::Decode(reply.Body) : QImage();
    if (image.isNull()) {
        // The last case also covers a reply that arrived well but does not decode as a picture.
        const QString result = reply.Result == HttpResult::ConnectionError ? "ConnectionError"
                               : reply.Result == HttpResult::ProtocolError ? "ProtocolError"
                                                                           : "DataProcessingError";
        Log::Warning("Błąd pobierania miniatury: " + result);
        co_return;
    }
    // Only a decoded picture gets this far, so a failed download is tried again next time. The
    // file holds a JPEG copy, while the callback receives the picture as downloaded.
    Storage::Write(cachePath, Pictures::EncodeJpeg(image));
    callback(image);
}

} // namespace corvana
