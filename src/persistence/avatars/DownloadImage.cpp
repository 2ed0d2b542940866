/*
 * Hands a player's picture to a callback, from a file if one can be read and from the server
 * otherwise. Fetch does the work: it picks the file, reads it, downloads if that gave a null
 * image, stores the result where a file is allowed, and calls back. A failed download reaches the
 * callback as a null image.
 */
#include "persistence/avatars/DownloadImage.h"

#include "base/AccountId.h"
#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"

namespace corvana {

namespace {

constexpr char BaseUrl[] = "v1/download_image.php";

/// Where the picture is kept; empty for one that is not.
QString PictureFile(const QString& userID, DownloadImage::ImageType type)
{
    // The player's own picture has one file for both types. For others only the thumbnail is kept,
    // so a Big request gives an empty path and is downloaded each time.
    if (userID == GameData.userID)
        return Storage::DataPath(DownloadImage::IMAGE_FILENAME);
    // Another player's id comes from the network, so only a well-formed one may name a file.
    if (type == DownloadImage::ImageType::Thumbnail && IsAccountId(userID))
        return Storage::CachePath(userID + "_thumbnail.jpg");
    return {};
}

QImage ReadPictureFile(const QString& path)
{
    if (path.isEmpty() || !Storage::Exists(path))
        return {};
    const std::optional<QByteArray> bytes = Storage::Read(path);
    if (!bytes)
        Log::Error("Błąd ładowania obrazu: " + path);
    // A file that cannot be read gives a null image, and so a new download that may overwrite it.
    return bytes ? Pictures::Decode(*bytes) : QImage();
}

Task<QImage> DownloadPicture(QString userID, DownloadImage::ImageType type)
{
    const HttpRequest request = GameServer::Get(BaseUrl)
                                    .Query("userID", userID)
                                    .Query("type", type == DownloadImage::ImageType::Big ? "original" : "thumbnail");
    const HttpReply reply = co_await Http::Send(request);
    const QImage image = reply.Ok() ? Pictures::Decode(reply.Body) : QImage();
    if (image.isNull()) {
        const QString reason = reply.Ok() ? "The reply is no picture." : reply.Error;
        Log::Error("Błąd: HTTP error: " + reason + " | URL: " + request.Url().toString(QUrl::FullyEncoded));
    }
    co_return image;
}

} // namespace

DownloadImage::~DownloadImage()
{
    // The count covers the fetches that have not yet reached their callback.
    for (int request = 0; request < pending_; ++request)
        Log::Info("Pobieranie obrazu anulowane");
}

void DownloadImage::GetImage(const QString& userID, ImageType type)
{
    GetImageWithCallback(userID, type, [this](const QImage& image) { OnSpriteReady(image); });
}

void DownloadImage::GetImageWithCallback(const QString& userID, ImageType type, ImageCallback callback)
{
    Fetch(userID, type, std::move(callback));
}

// The arguments are copies because they are used again after the wait, when the caller's may be
// gone.
Task<> DownloadImage::Fetch(QString userID, ImageType type, ImageCallback callback)
{
    ++pending_;
    const QString file = PictureFile(userID, type);
    QImage image = ReadPictureFile(file);
    if (image.isNull()) {
        const AskingAccount account;
        image = co_await DownloadPicture(userID, type);
        // The file may be the player's own photo.
        if (!image.isNull() && !file.isEmpty() && !account.IsGone() &&
            !Storage::Write(file, Pictures::EncodeJpeg(image)))
            Log::Error("Błąd zapisu obrazu: " + file);
    } else {
        // A stored picture also passes a wait before its callback, as a downloaded one does.
        co_await Clock::RealDelay(0);
    }
    // Lowered before the callback, so that one which destroys this object does not have the
    // finished request logged as cancelled.
    --pending_;
    if (callback)
        callback(image);
}

} // namespace corvana
