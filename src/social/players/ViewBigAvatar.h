#pragma once

#include "persistence/chat/UserData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The enlarged photo above a player's card.
class ViewBigAvatar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by ViewPlayer")
    Q_PROPERTY(bool open MEMBER open_ NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER LoadingIcon NOTIFY changed)
    Q_PROPERTY(QString avatar MEMBER Avatar NOTIFY changed)

public:
    /// Opens with the picture that the card has already.
    void Init(const UserData& player, const QString& sprite);
    void HandleOpenBigAvatar();
    Q_INVOKABLE void HandleCloseBigAvatar();

signals:
    void changed();

private:
    UserData userData;
    QString Avatar;
    bool LoadingIcon = false;
    bool open_ = false;
};

} // namespace corvana
