#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace corvana {

class WeaponryAppreciationPanel;

/// The merge event's button on the main screen, which counts the rewards that wait. The remote settings show it.
class ViewWA : public QObject, public Service<ViewWA> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)

public:
    ViewWA();

    Q_INVOKABLE void OpenWeaponryAppreciation();
    void UpdateGUI();

signals:
    void changed();

private:
    void CalculatToCollect();

    QPointer<WeaponryAppreciationPanel> weaponryAppreciationPanel;
    bool shown_ = false;
    QString icon_;
    int count_ = 0;
};

} // namespace corvana
