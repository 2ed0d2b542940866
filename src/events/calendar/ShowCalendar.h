#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The main screen's button of the login calendar, marked when the game starts on a new day.
class ShowCalendar : public QObject, public Service<ShowCalendar> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool itsNew MEMBER itsNew_ NOTIFY changed)

public:
    ShowCalendar();

    Q_INVOKABLE void HandleClaimButtonClick();

signals:
    void changed();

private:
    void HandleGameLoaded();

    bool itsNew_ = false;
};

} // namespace corvana
