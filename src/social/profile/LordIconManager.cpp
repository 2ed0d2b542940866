/*
 * Gets a photo from the device's picker, and stores and reloads one photo at a fixed path. Picking
 * runs in steps, permission first, then the choice of a file, then loading it, and a null image
 * stands for failure at each of them. Saving and loading are separate from picking, so a picked
 * photo is not on disk until SaveTextureToFile is called.
 */
#include "social/profile/LordIconManager.h"

#include "base/Log.h"
#include "persistence/avatars/DownloadImage.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "platform/devices/ImagePicker.h"

namespace corvana {

Task<QImage> LordIconManager::RequestPermissionAndPickImage()
{
    const bool granted = co_await ImagePicker::RequestPermission();
    if (!granted) {
        Log::Info("Permission denied");
        co_return QImage();
    }
    co_return co_await PickImage(IMAGE_SIZE_ORIGIN);
}

Task<QImage> LordIconManager::PickImage(int maxSize)
{
    Log::Info("Permission result: Granted");
    const QString path = co_await ImagePicker::Pick();
    // An empty path means that nothing was picked, which is no error and is not logged.
    if (path.isEmpty())
        co_return QImage();

    Log::Info("Image path: " + path);
    const QImage picture = ImagePicker::Load(path, maxSize);
    if (picture.isNull())
        Log::Info("Couldn't load texture from " + path);
    co_return picture;
}

QString LordIconManager::mainImagePath()
{
    return Storage::DataPath(DownloadImage::IMAGE_FILENAME);
}

bool LordIconManager::ImageExists()
{
    return Storage::Exists(mainImagePath());
}

void LordIconManager::SaveTextureToFile(const QImage& photo)
{
    // The photo is stored as JPEG, which is lossy and has no transparency. A failed write is not
    // reported to the caller.
    if (Storage::Write(mainImagePath(), Pictures::EncodeJpeg(photo)))
        Log::Info("Image saved to: " + mainImagePath());
}

QString LordIconManager::LoadSpriteFromFile(const QString& filePath)
{
    const std::optional<QByteArray> bytes = Storage::Read(filePath);
    if (!bytes) {
        Log::Warning("File not found at path: " + filePath);
        return {};
    }
    const QImage photo = Pictures::Decode(*bytes);
    if (photo.isNull())
        Log::Error("Failed to load texture from file.");
    return Pictures::Add(photo);
}

} // namespace corvana
