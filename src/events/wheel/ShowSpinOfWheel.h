#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The main screen's button of the wheel, which tells what spins are left.
class ShowSpinOfWheel : public QObject, public Service<ShowSpinOfWheel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool free MEMBER free_ NOTIFY changed)
    Q_PROPERTY(QString counterText MEMBER counterText_ NOTIFY changed)

public:
    /// Refreshes the marks.
    void Init();
    Q_INVOKABLE void Open();

signals:
    void changed();

private:
    bool free_ = false;
    /// Empty unless only spins for ads are left.
    QString counterText_;
};

} // namespace corvana
