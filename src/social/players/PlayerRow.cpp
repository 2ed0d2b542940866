/*
 * Fills a player's row and swaps the placeholder portrait for the downloaded one. The changed
 * signal goes out once for the new player and again when the picture arrives.
 */
#include "social/players/PlayerRow.h"

#include "core/state/GameData.h"
#include "shell/look/UIManager.h"

namespace corvana {

PlayerRow::PlayerRow(const UserData& player)
{
    SetPlayer(player);
}

bool PlayerRow::IsOwn() const
{
    return player_.userID == GameData.userID;
}

void PlayerRow::SetPlayer(const UserData& player)
{
    player_ = player;
    // Set before the download is requested, so that a picture delivered at once would not be
    // overwritten.
    avatar_ = UIManager::lordDefault;
    UIManager::Instance->DownloadUserIcon(this, player.userID, player.image, [this](const QString& picture) {
        avatar_ = picture;
        emit changed();
    });
    emit changed();
}

QString PlayerRow::GenderSign() const
{
    return UIManager::GetGenres(player_.gender);
}

QString PlayerRow::Flag() const
{
    return UIManager::Instance->GetFlagSprite(player_.flag);
}

} // namespace corvana
