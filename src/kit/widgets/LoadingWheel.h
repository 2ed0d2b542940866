/*
 * Holds the one flag that decides whether the overlay is shown, for QML to bind to and for other
 * code to reach through GetSelf.
 */
#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Whether the LoadingOverlay covers the game.
class LoadingWheel : public QObject, public Service<LoadingWheel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the scene")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    static LoadingWheel* GetSelf() { return Instance; }

    bool IsShown() const { return shown_; }
    // A flag, not a counter: after two calls of Show(true), a single Hide uncovers the game.
    void Show(bool value);
    void Hide() { Show(false); }

signals:
    void changed();

private:
    bool shown_ = false;
};

} // namespace corvana
