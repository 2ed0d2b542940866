#pragma once

#include "persistence/chat/UserData.h"
#include "shell/panels/PanelOpen.h"
#include "social/players/ViewBigAvatar.h"

namespace corvana {

/// Another player's card, with all that one can do to that player. Every action but copying closes it.
class ViewPlayer : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString playerName READ PlayerName CONSTANT)
    Q_PROPERTY(QString flag READ Flag CONSTANT)
    Q_PROPERTY(QString gender READ GenderIcon CONSTANT)
    Q_PROPERTY(bool hasPhoto READ HasPhoto CONSTANT)
    Q_PROPERTY(QString lordIcon MEMBER lordIcon NOTIFY changed)
    Q_PROPERTY(bool loadingIconSmall READ LoadingIconSmall NOTIFY changed)
    Q_PROPERTY(bool canEnlarge READ CanEnlarge NOTIFY changed)
    Q_PROPERTY(bool canBlock READ CanBlock CONSTANT)
    Q_PROPERTY(corvana::ViewBigAvatar* viewAvatar READ GetViewAvatar CONSTANT)

public:
    /// The one way to show another player.
    static ViewPlayer* Show(const UserData& player);

    explicit ViewPlayer(UserData player) : userData(std::move(player)) {}

    const UserData userData;

    void Init() override;

    Q_INVOKABLE void HandleChat();
    Q_INVOKABLE void HandleLetter();
    Q_INVOKABLE void HandleAddFriend();
    Q_INVOKABLE void HandleSendGift();
    Q_INVOKABLE void HandleCopy();
    Q_INVOKABLE void HandleReportBlock();
    Q_INVOKABLE void HandleReportAvatar();
    Q_INVOKABLE void HandleEnlarge();

private:
    /// Tells both players of an invitation that the server has taken. The card is usually gone by then.
    static void Fallback(const QString& invitedID);

    QString PlayerName() const { return userData.userName; }
    QString Flag() const;
    QString GenderIcon() const;
    bool HasPhoto() const;
    bool LoadingIconSmall() const { return lordIcon.isEmpty(); }
    bool CanEnlarge() const { return HasPhoto() && !LoadingIconSmall(); }
    /// One's own card opens from one's own chat bubble, and blocking oneself would hide one's chat for good.
    bool CanBlock() const;
    ViewBigAvatar* GetViewAvatar() { return &ViewAvatar; }

    QString lordIcon;
    ViewBigAvatar ViewAvatar;
};

} // namespace corvana
