#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

namespace corvana {

/// The entries of a Dropdown, and the one that it shows.
class DropdownList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(QStringList options MEMBER options_ CONSTANT)
    Q_PROPERTY(int value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(QString separator READ Separator CONSTANT)

public:
    /// Lists the phrase of each key, or the key itself where there is none, and then an empty entry.
    DropdownList(const QStringList& keys, int value);

    static QString Separator() { return "----"; }
    /// The keys of the filter list, in the order of SelectSell.
    static QStringList FilterKeys();

    Callback<int> onValueChanged;
    Callback<> onSeparatorRefused;

    /// The separator cannot be chosen.
    Q_INVOKABLE void Choose(int index);

signals:
    void changed();

private:
    QStringList options_;
    int value_;
};

} // namespace corvana
