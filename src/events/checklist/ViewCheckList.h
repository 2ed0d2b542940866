#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The main screen's button of the check lists, whose badge counts what can be claimed.
class ViewCheckList : public QObject, public Service<ViewCheckList> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool isNew MEMBER isNew_ NOTIFY changed)
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)

public:
    ViewCheckList();

    void Check();
    Q_INVOKABLE void HandleOpen();

signals:
    void changed();

private:
    /// The plain badge, for a new day or a single claim. It stands in place of the number.
    bool isNew_ = false;
    int count_ = 0;
};

} // namespace corvana
