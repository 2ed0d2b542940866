#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Shows either the main screen or the caves; panels open on whichever is shown.
class CameraManager : public QObject, public Service<CameraManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the scene")
    Q_PROPERTY(bool showsDungeon READ ShowsDungeon NOTIFY changed)

public:
    enum class CameraType { GUI, Dungeon };

    CameraType CurrentCanvas = CameraType::GUI;

    void SetCamera(CameraType cameraType)
    {
        CurrentCanvas = cameraType;
        emit changed();
    }

    bool ShowsDungeon() const { return CurrentCanvas == CameraType::Dungeon; }

signals:
    void changed();
};

} // namespace corvana
