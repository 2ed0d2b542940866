/*
 * Turns a payment into one signal per icon, aimed at the counter set for that resource.
 */
#include "shell/effects/ResourceSpawner.h"

namespace corvana {

void ResourceSpawner::SpawnRubies(QPointF from, int count)
{
    SpawnItems("icons/rubby", from, rubiesTarget, count);
}

void ResourceSpawner::SpawnCoin(QPointF from, int count)
{
    SpawnItems("icons/dollar", from, coinTarget, count);
}

void ResourceSpawner::SpawnMeat(QPointF from, int count)
{
    SpawnItems("icons/meat", from, meatTarget, count);
}

void ResourceSpawner::SpawnDungeonCoin(QPointF from, int count)
{
    SpawnItems("icons/dungeonCoin", from, dungeonCoinTarget, count);
}

void ResourceSpawner::SpawnItems(const QString& picture, QPointF from, QObject* target, int count)
{
    // A QPointer turns null when its object is destroyed, so nothing flies to a counter that is
    // gone or was never set.
    if (!target)
        return;
    // A zero or negative count emits nothing.
    for (int icon = 0; icon < count; ++icon)
        emit spawned(picture, from, target);
}

} // namespace corvana
