/*
 * Opens the enlarged photo with the picture at hand and replaces it when the download arrives.
 */
#include "social/players/ViewBigAvatar.h"

#include "shell/look/UIManager.h"

namespace corvana {

void ViewBigAvatar::Init(const UserData& player, const QString& sprite)
{
    userData = player;
    Avatar = sprite;
    // Comes last because it announces the change and needs the player's data for the download.
    HandleOpenBigAvatar();
}

void ViewBigAvatar::HandleOpenBigAvatar()
{
    open_ = true;
    // Set before the request, so that the callback has the last word on it.
    LoadingIcon = true;
    emit changed();
    UIManager::Instance->DownloadUserIcon(this, userData.userID, userData.image, [this](const QString& picture) {
        Avatar = picture;
        LoadingIcon = false;
        emit changed();
    });
}

void ViewBigAvatar::HandleCloseBigAvatar()
{
    open_ = false;
    emit changed();
}

} // namespace corvana
