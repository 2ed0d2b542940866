/*
 * Holds one message, its kind and whether it offers a reload, and shows them to QML through
 * properties that share one signal. SetMessage replaces the whole message and makes it visible,
 * while Enable and Disable touch only its visibility. Reload loads nothing itself but calls the
 * owner back.
 */
#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// What the StatusLine of an online list says: that it is loading, that it is empty, or what went wrong.
class FromInternetMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString key READ Key NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool error READ IsError NOTIFY changed)
    Q_PROPERTY(bool canReload READ CanReload NOTIFY changed)

public:
    enum class Type { Loading, Info, Warming, Error };

    using QObject::QObject;

    // Set by the owner of the list; PagedList starts again at its first page here.
    Callback<> onReload;

    bool IsShown() const { return shown_; }
    QString Key() const { return key_; }
    bool IsLoading() const { return type_ == Type::Loading; }
    bool IsError() const { return type_ == Type::Error; }
    bool CanReload() const { return reload_; }

    void SetMessage(const QString& key, Type type, bool reload);
    Q_INVOKABLE void SetLoading() { SetMessage("Online.Loading", Type::Loading, false); }
    void Enable(bool value);
    // The key, type and reload flag stay, so Enable(true) shows the same message again.
    void Disable() { Enable(false); }
    Q_INVOKABLE void Reload();

signals:
    void changed();

private:
    QString key_;
    Type type_ = Type::Info;
    bool reload_ = false;
    bool shown_ = false;
};

} // namespace corvana
