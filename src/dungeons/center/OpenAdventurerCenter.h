/*
 * Declares the panel whose six tiles are exposed to QML as constant pointers. The tile objects
 * stay the same for the panel's whole life, and only their lock and count change, which each tile
 * announces through its own signal. The invokable handlers are what the buttons call.
 */
#pragma once

#include "dungeons/center/CenterTile.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The hub behind the lower menu's middle button, which leads to six features as the player's level opens them.
class OpenAdventurerCenter : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::CenterTile* shop MEMBER btnShop CONSTANT)
    Q_PROPERTY(corvana::CenterTile* incubator MEMBER btnIncubator CONSTANT)
    Q_PROPERTY(corvana::CenterTile* friends MEMBER btnFriends CONSTANT)
    Q_PROPERTY(corvana::CenterTile* expedition MEMBER btnExpedition CONSTANT)
    Q_PROPERTY(corvana::CenterTile* dungeons MEMBER btnDungeons CONSTANT)
    Q_PROPERTY(corvana::CenterTile* marketplace MEMBER btnMarketplace CONSTANT)

public:
    OpenAdventurerCenter();

    // Can be called at any time, since it only copies counters from GameData into the tiles.
    void UpdateNew();

    Q_INVOKABLE void HandleShop();
    Q_INVOKABLE void HandleIncubator();
    Q_INVOKABLE void HandleFriends();
    Q_INVOKABLE void HandleExpedition();
    Q_INVOKABLE void HandleDungeon();
    Q_INVOKABLE void HandleMarketplace();

private:
    // The tiles are built before the constructor's body runs, which calls UpdateNew and needs
    // them. Their parent is the panel, so Qt deletes them with it. Each unlock level is read once,
    // here.
    CenterTile* btnShop = new CenterTile(GameData.UnlockElementShop, this);
    CenterTile* btnIncubator = new CenterTile(GameData.UnlockElementIncubator, this);
    CenterTile* btnFriends = new CenterTile(GameData.UnlockElementFriends, this);
    CenterTile* btnExpedition = new CenterTile(GameData.UnlockElementExpedition, this);
    CenterTile* btnDungeons = new CenterTile(GameData.UnlockElementDungeons, this);
    CenterTile* btnMarketplace = new CenterTile(GameData.UnlockElementMarketplace, this);
};

} // namespace corvana
