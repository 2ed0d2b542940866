#pragma once

#include "persistence/chat/UserData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The base of a row that shows a player: name, flag and portrait, with a placeholder until a photo has arrived.
class PlayerRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString avatar MEMBER avatar_ NOTIFY changed)
    Q_PROPERTY(QString flag READ Flag NOTIFY changed)
    Q_PROPERTY(QString gender READ GenderSign NOTIFY changed)
    Q_PROPERTY(bool own READ IsOwn NOTIFY changed)

public:
    explicit PlayerRow(const UserData& player = {});

    const UserData& Player() const { return player_; }
    bool IsOwn() const;
    void SetPlayer(const UserData& player);

signals:
    void changed();

private:
    /// On one line, whatever another game has sent.
    QString Name() const { return player_.userName.simplified(); }
    QString Flag() const;
    QString GenderSign() const;

    UserData player_;
    QString avatar_;
};

} // namespace corvana
