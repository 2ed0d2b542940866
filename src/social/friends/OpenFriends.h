/*
 * Declares the friends panel, which owns its lists and the ServerFriends object that feeds them.
 * Init starts the downloads and Close abandons them, so rows can arrive at any time in between.
 */
#pragma once

#include "kit/RowModel.h"
#include "kit/widgets/Tabs.h"
#include "shell/panels/PanelOpen.h"
#include "social/friends/FriendItem.h"
#include "social/friends/ServerFriends.h"

namespace corvana {

/// The player's friends and waiting invitations on one tab, and the blocked players on another.
class OpenFriends : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Tabs* tabs MEMBER tabs CONSTANT)
    Q_PROPERTY(corvana::RowModel* friends MEMBER friendsListConteiner CONSTANT)
    Q_PROPERTY(corvana::RowModel* requests MEMBER requeireListConteiner CONSTANT)
    Q_PROPERTY(corvana::RowModel* blocked MEMBER blackListConteiner CONSTANT)
    Q_PROPERTY(bool noBlackListObj MEMBER noBlackListObj NOTIFY changed)

public:
    void Init() override;
    void Close() override;
    // Goes through Close, so that this way out also abandons the downloads.
    void HandleClose() override { Close(); }

    FriendItem* AddFriend(const UserData& card);
    FriendItem* AddRequiere(const UserData& card);

private:
    void AddBlocked(const UserData& card);
    Task<> Answer(FriendItem* request, bool accept);

    // The tabs and the three models are children of the panel, so Qt deletes them with it and no
    // destructor is needed.
    Tabs* tabs = new Tabs(2, this);
    RowModel* friendsListConteiner = new RowModel(this);
    RowModel* requeireListConteiner = new RowModel(this);
    RowModel* blackListConteiner = new RowModel(this);
    ServerFriends serverFriends;
    // Init sets this from GameData.BlockUser, without waiting for the cards.
    bool noBlackListObj = true;
};

} // namespace corvana
