#include "Painted.h"

#include "kit/paint/CachedItem.h"
#include "shell/panels/PanelOpen.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace corvana::bench {
namespace {

QString Describe(const QQuickItem& item)
{
    QString path = item.metaObject()->className();
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (!above->objectName().isEmpty())
            path.prepend(above->objectName() + "/");
    }
    return path;
}

bool IsCountdown(const QQuickItem& item)
{
    return QString(item.metaObject()->className()).startsWith("Countdown_QML");
}

/// `sight` is what a player sees of the panel's window once it rests, in the window's own coordinates.
void Collect(const QQuickItem& item, const QQuickItem& window, QRectF sight, QStringList& unpainted)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    const QRectF area = item.mapRectToItem(&window, item.boundingRect());
    if (item.clip())
        sight &= area;
    if (sight.isEmpty())
        return;
    if (area.intersects(sight)) {
        if (const auto* cached = qobject_cast<const CachedItem*>(&item); cached && !cached->IsPainted())
            unpainted.append(Describe(item));
        if (IsCountdown(item) && item.property("text").toString().isEmpty())
            unpainted.append(Describe(item) + " without its time");
    }
    for (const QQuickItem* child : item.childItems())
        Collect(*child, window, sight, unpainted);
}

void CollectPanels(const QQuickItem& item, QStringList& unpainted)
{
    if (!item.isVisible())
        return;
    const auto* panel = item.property("control").value<PanelOpen*>();
    if (!panel) {
        for (const QQuickItem* child : item.childItems())
            CollectPanels(*child, unpainted);
        return;
    }
    if (panel->IsClosing())
        return;
    // The view stays put and fills its layer; its window scales or slides in over it, and at rest lies on it.
    const QRectF screen = item.mapRectFromScene(QRectF(QPointF(), item.window()->size()));
    const QRectF sight = screen & item.boundingRect();
    for (const QQuickItem* window : item.childItems()) {
        for (const QQuickItem* child : window->childItems())
            Collect(*child, *window, sight, unpainted);
    }
}

} // namespace

QStringList UnpaintedInSight(const QQuickWindow& window)
{
    QStringList unpainted;
    CollectPanels(*window.contentItem(), unpainted);
    return unpainted;
}

} // namespace corvana::bench
