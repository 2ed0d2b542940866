/*
 * Sends a photo as one multipart JPEG and logs how it went. The caller gets no result, so the log
 * is where a failure shows.
 */
#include "persistence/avatars/UploadImage.h"

#include "base/Log.h"
#include "persistence/avatars/DownloadImage.h"
#include "persistence/requests/GameServer.h"
#include "platform/Pictures.h"

namespace corvana {
namespace {

constexpr char uploadUrl[] = "v1/upload_image.php";

} // namespace

Task<> UploadImage::SendTexture(QImage texture)
{
    if (texture.isNull()) {
        Log::Error("Texture is null, cannot upload.");
        co_return;
    }

    const HttpRequest request =
        GameServer::PostAsPlayer(uploadUrl)
            .File("image", Pictures::EncodeJpeg(texture), DownloadImage::IMAGE_FILENAME, "image/jpeg")
            .Timeout(GameServer::NoTimeout);
    // An HTTP success whose body cannot be read as JSON still counts as done; only a readable
    // reply can report a refusal, with its message.
    const ServerReply<Json> reply = co_await GameServer::Ask<Json>(request);
    if (!reply.http.Ok())
        Log::Error("Błąd połączenia: " + reply.http.Error);
    else if (!reply.readable)
        Log::Info("Upload completed successfully.");
    else if (reply.IsSuccess())
        Log::Info("Obraz przesłany pomyślnie.");
    else
        Log::Error("Błąd przesyłania obrazu: " + reply.message);
}

} // namespace corvana
