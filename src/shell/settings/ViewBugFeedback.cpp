/*
 * Collects a text and an optional picture, and hands both to an upload that runs on without the
 * panel. A picked picture is held twice: as texture for the upload, and under a name from Pictures
 * for the template. That name has to be removed when another picture replaces it and when the
 * panel is torn down.
 */
#include "shell/settings/ViewBugFeedback.h"

#include "base/Log.h"
#include "persistence/requests/GameServer.h"
#include "platform/Pictures.h"
#include "platform/devices/ImagePicker.h"
#include "shell/sound/SoundManager.h"

#include <QFileInfo>

namespace corvana {

namespace {

constexpr char URL[] = "v1/Setting/SendBugFeedback.php";

/// Has no owner, since the panel closes as soon as the report is on its way.
Task<> UploadBugReport(QString message, QImage picture)
{
    HttpRequest request = GameServer::PostAsPlayer(URL);
    request.Field("message", message).Multipart().Timeout(GameServer::NoTimeout);
    // The file part is optional: a report without a picture goes out with the message alone.
    if (!picture.isNull())
        request.File("image", Pictures::EncodeJpeg(picture), "LordIcon.jpg", "image/jpeg");

    const auto reply = co_await GameServer::Ask<QString>(request);
    // Tested from the transport inwards: a reply that arrived but could not be read still counts
    // as sent, and only a readable one is asked for success.
    if (!reply.http.Ok())
        Log::Error("Błąd połączenia: " + reply.http.Error);
    else if (!reply.readable)
        Log::Info("Bug report sent.");
    else if (reply.IsSuccess())
        Log::Info("Obraz przesłany pomyślnie.");
    else
        Log::Error("Błąd przesyłania obrazu: " + reply.message);
}

} // namespace

void ViewBugFeedback::TearDown()
{
    Pictures::Remove(image);
    PanelOpen::TearDown();
}

void ViewBugFeedback::OnUpdateText(const QString& text)
{
    inputField = text;
    emit changed();
}

void ViewBugFeedback::HandleSend()
{
    // Seven units of text leave 3 missing and are refused with the error sound; ten or more leave
    // 0.
    if (MissingLength() > 0) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    UploadBugReport(inputField, texture);
    Close();
}

void ViewBugFeedback::HandlePick()
{
    SoundManager::Play(SoundManager::Click);
    PickImage();
}

Task<> ViewBugFeedback::PickImage()
{
    const bool granted = co_await ImagePicker::RequestPermission();
    if (!granted) {
        Log::Info("Permission denied");
        co_return;
    }
    Log::Info("Permission result: Granted");
    const QString path = co_await ImagePicker::Pick();
    if (path.isEmpty())
        co_return;

    // A refused permission, an empty path or a failed load returns before any field is touched, so
    // an earlier picture stays selected.
    const QImage picked = ImagePicker::Load(path, LargestSide);
    if (picked.isNull()) {
        Log::Info("Couldn't load texture from " + path);
        co_return;
    }
    texture = picked;
    imageName = QFileInfo(path).fileName();
    // The new name is stored and announced before the old picture is removed, so the template is
    // not left showing a removed one.
    const QString previous = std::exchange(image, Pictures::Add(picked));
    emit changed();
    Pictures::Remove(previous);
}

} // namespace corvana
