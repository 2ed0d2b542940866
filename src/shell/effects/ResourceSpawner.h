#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Lets a few icons of a resource fly from where it was paid to its counter.
/// Points are in scene coordinates: a template passes `button.mapToItem(null, button.width / 2, button.height / 2)`.
class ResourceSpawner : public QObject, public Service<ResourceSpawner> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    // The counters on screen, set by the templates that show them.
    Q_PROPERTY(QObject* rubiesTarget MEMBER rubiesTarget NOTIFY targetsChanged)
    Q_PROPERTY(QObject* coinTarget MEMBER coinTarget NOTIFY targetsChanged)
    Q_PROPERTY(QObject* meatTarget MEMBER meatTarget NOTIFY targetsChanged)
    Q_PROPERTY(QObject* dungeonCoinTarget MEMBER dungeonCoinTarget NOTIFY targetsChanged)

public:
    void SpawnRubies(QPointF from, int count);
    void SpawnCoin(QPointF from, int count);
    void SpawnMeat(QPointF from, int count);
    void SpawnDungeonCoin(QPointF from, int count);

signals:
    void targetsChanged();
    /// One icon is to fly.
    void spawned(const QString& picture, QPointF from, QObject* target);

private:
    void SpawnItems(const QString& picture, QPointF from, QObject* target, int count);

    QPointer<QObject> rubiesTarget;
    QPointer<QObject> coinTarget;
    QPointer<QObject> meatTarget;
    QPointer<QObject> dungeonCoinTarget;
};

} // namespace corvana
