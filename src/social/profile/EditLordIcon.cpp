/*
 * Lets the player choose a built-in portrait or a photo from the device. A click on a portrait
 * changes only selectedID until Confirm stores and sends it. A photo goes through picking,
 * cropping and UsePhoto, which saves, uploads and selects it at once.
 */
#include "social/profile/EditLordIcon.h"

#include "core/state/GameData.h"
#include "persistence/avatars/UploadImage.h"
#include "platform/Pictures.h"
#include "platform/devices/ImageCropper.h"
#include "shell/look/UIManager.h"
#include "shell/sound/SoundManager.h"
#include "social/profile/LordIconManager.h"
#include "social/profile/SendLordData.h"

namespace corvana {

namespace {

constexpr int MY_PHOTO_ID = UIManager::FirstPhotoID;

} // namespace

EditLordIcon::EditLordIcon() : selectedID(GameData.LordIconID)
{
    HelpKey = "Help.EditIcon";
}

void EditLordIcon::OnUpdate(int id)
{
    selectedID = id;
    emit changed();
}

void EditLordIcon::HandleSelect()
{
    SoundManager::Play(SoundManager::Click);
    PickAndCrop();
}

Task<> EditLordIcon::PickAndCrop()
{
    const QImage picture = co_await LordIconManager::RequestPermissionAndPickImage();
    // A null picture at either step ends the task with the portrait unchanged.
    if (picture.isNull())
        co_return;
    const QImage square = co_await ImageCropper::CropSquare(picture);
    if (!square.isNull())
        UsePhoto(square);
}

void EditLordIcon::UsePhoto(const QImage& photo)
{
    LordIconManager::SaveTextureToFile(photo);
    UploadImage::SendTexture(photo);
    // Must come before OnUpdate, whose signal makes the view read the picture again.
    UIManager::Instance->lordImage = Pictures::Add(photo);
    GameData.LordIconID = MY_PHOTO_ID;
    OnUpdate(MY_PHOTO_ID);
}

void EditLordIcon::Confirm()
{
    SoundManager::Play(SoundManager::Click);
    // Stored before SendData, which is given no ID of its own.
    GameData.LordIconID = selectedID;
    SendLordData::Instance->SendData();
    Close();
}

QStringList EditLordIcon::LordIcons()
{
    // A portrait's place in the list equals its ID, so the index can be passed to OnUpdate.
    QStringList icons;
    for (int id = 0; id < UIManager::LordCount; ++id)
        icons.append(UIManager::Instance->GetLords(id));
    return icons;
}

QString EditLordIcon::FromDevice()
{
    // Goes by the stored ID and not by selectedID, so the photo remains on offer while another
    // portrait is selected but not confirmed.
    return GameData.LordIconID == MY_PHOTO_ID ? UIManager::Instance->lordImage : QString();
}

bool EditLordIcon::IsPhotoSelected() const
{
    return selectedID == MY_PHOTO_ID;
}

} // namespace corvana
