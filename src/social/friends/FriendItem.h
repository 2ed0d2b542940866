#pragma once

#include "base/Callback.h"
#include "social/players/PlayerRow.h"

namespace corvana {

/// One row of the friends panel: a friend, an invitation or a blocked player.
class FriendItem : public corvana::PlayerRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenFriends")
    Q_PROPERTY(QString level READ PlayerLevel CONSTANT)
    Q_PROPERTY(QString lastOnline READ PlayerLastOnline CONSTANT)
    Q_PROPERTY(bool answering MEMBER answering_ NOTIFY answeringChanged)

public:
    using PlayerRow::PlayerRow;

    Callback<> onAccept;
    Callback<> onReject;
    Callback<> onRemoved;

    /// While an answer to the invitation is on its way, no second one can be given.
    void SetAnswering(bool answering);

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Reject();
    /// Unblocks the player.
    Q_INVOKABLE void Remove();

signals:
    void answeringChanged();

private:
    QString PlayerLevel() const { return QString::number(Player().level); }
    QString PlayerLastOnline() const;

    bool answering_ = false;
};

} // namespace corvana
