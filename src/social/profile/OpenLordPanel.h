#pragma once

#include "base/Service.h"
#include "persistence/avatars/DownloadImage.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The portrait on the top bar: it opens the lord panel, and has a badge while an achievement is ready.
class OpenLordPanel : public QObject, public Service<OpenLordPanel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool itsNew MEMBER itsNew NOTIFY changed)

public:
    OpenLordPanel();

    Q_INVOKABLE void OpenPanel();
    /// Shows the lord on the top bar, and fetches the player's own photo if this device lacks it.
    void UpdateIcon();

signals:
    void changed();

private:
    void UpdateBadge();

    DownloadImage downloadImage;
    bool itsNew = false;
};

} // namespace corvana
