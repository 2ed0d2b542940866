#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The main-screen button of the server's event, with the time that is left. It is hidden until there is one.
class ViewEvent : public QObject, public Service<ViewEvent> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(QString logo MEMBER Logo NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER timer_ NOTIFY changed)

public:
    /// Without an icon of the event's own, the button keeps the usual one.
    void Show(const QString& icon);

signals:
    void changed();

private:
    void Update();

    bool shown_ = false;
    QString Logo = "icons/u_events";
    QString timer_;
};

} // namespace corvana
