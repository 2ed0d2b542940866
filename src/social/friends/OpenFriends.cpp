/*
 * Fills the friends panel from two downloads and moves rows between its lists as the player
 * answers. Init hands ServerFriends callbacks that append one row per card, and Close abandons
 * whatever is still under way. An invitation's buttons lead to Answer, which changes the lists
 * only after the server has confirmed.
 */
#include "social/friends/OpenFriends.h"

#include "core/state/GameData.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void OpenFriends::Init()
{
    // Wraps one of the Add methods in a callback that runs it for each card, so the three lists
    // share one loop.
    const auto eachCard = [this](auto addRow) {
        return [this, addRow](const ServerFriends::Cards& cards) {
            for (const UserData& card : cards)
                (this->*addRow)(card);
        };
    };
    serverFriends.GetDataAsync(eachCard(&OpenFriends::AddFriend), eachCard(&OpenFriends::AddRequiere));
    tabs->ActivateTab(0);
    serverFriends.GetUserList(GameData.BlockUser, eachCard(&OpenFriends::AddBlocked));
    noBlackListObj = GameData.BlockUser.empty();
    emit changed();
}

void OpenFriends::Close()
{
    // A repeated call would otherwise play the closing sound again.
    if (IsClosing())
        return;
    SoundManager::Play(SoundManager::PanelClose);
    serverFriends.Close();
    PanelOpen::Close();
}

FriendItem* OpenFriends::AddFriend(const UserData& card)
{
    return friendsListConteiner->Append(new FriendItem(card));
}

FriendItem* OpenFriends::AddRequiere(const UserData& card)
{
    auto* row = new FriendItem(card);
    row->onAccept.Set(this, [this, row] { Answer(row, true); });
    row->onReject.Set(this, [this, row] { Answer(row, false); });
    return requeireListConteiner->Append(row);
}

void OpenFriends::AddBlocked(const UserData& card)
{
    auto* row = new FriendItem(card);
    row->onRemoved.Set(this, [this, row] { blackListConteiner->Remove(row); });
    blackListConteiner->Append(row);
}

Task<> OpenFriends::Answer(FriendItem* request, bool accept)
{
    const QString action = accept ? "accept" : "decline";
    request->SetAnswering(true);
    const bool confirmed = co_await ServerFriends::SetAcceptDeclineAsync(request->Player().userID, action);
    // Released before the result is looked at, so a failed answer can be tried again.
    request->SetAnswering(false);
    if (!confirmed)
        co_return;
    // The friend's row is built from the request's card, so this must come before the request is
    // removed.
    if (accept)
        AddFriend(request->Player());
    requeireListConteiner->Remove(request);
}

} // namespace corvana
