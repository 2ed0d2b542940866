#include "server/LocalServer.h"
#include "server/routes/Routes.h"

#include <QBuffer>
#include <QImageReader>

namespace corvana::server {

namespace {

constexpr int MaxPhotoBytes = 2 * 1024 * 1024;
constexpr int MaxPhotoSide = 2048;
constexpr int ThumbnailSide = 128;

QByteArray ThumbnailOf(QByteArray photo)
{
    QBuffer source(&photo);
    QImageReader reader(&source, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    Require(size.width() <= MaxPhotoSide && size.height() <= MaxPhotoSide, "The photo is too large.", 413);
    const QImage image = reader.read();
    Require(!image.isNull(), "The photo is not a JPEG.");

    QBuffer thumbnail;
    image.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&thumbnail, "jpeg");
    return thumbnail.data();
}

} // namespace

void AddAvatarRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS avatars (
        userID TEXT PRIMARY KEY, original BLOB NOT NULL, thumbnail BLOB NOT NULL))");
    server.OnDeleteAccount("DELETE FROM avatars WHERE userID = ?1");

    server.Post("v1/upload_image.php", [&store](const Request& request) {
        const QByteArray photo = request.File("image", MaxPhotoBytes);
        store.Execute("REPLACE INTO avatars (userID, original, thumbnail) VALUES (?, ?, ?)", request.UserId(), photo,
                      ThumbnailOf(photo));
        return Reply::Success();
    });

    server.Get("v1/download_image.php", [&store](const Request& request) {
        const QString type = request.Text("type");
        Require(type == "original" || type == "thumbnail", "type is neither original nor thumbnail.");
        const std::optional<Row> avatar = store.First("SELECT * FROM avatars WHERE userID = ?", request.UserId());
        Require(avatar.has_value(), "The player has no photo.", 404);
        return Reply::Bytes(avatar->Bytes(type == "original" ? "original" : "thumbnail"), "image/jpeg");
    });
}

} // namespace corvana::server
