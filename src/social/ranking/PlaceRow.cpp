/*
 * Fills a row with its place and player, and opens that player's card on request.
 */
#include "social/ranking/PlaceRow.h"

#include "social/players/ViewPlayer.h"

namespace corvana {

void PlaceRow::HandleShowSendPM()
{
    if (!IsOwn())
        ViewPlayer::Show(Player());
}

void PlaceRow::SetPlace(int place, const UserData& player)
{
    NumberValue = place;
    SetPlayer(player);
}

} // namespace corvana
