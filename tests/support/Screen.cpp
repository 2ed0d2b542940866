/*
 * Finds items in a Qt Quick scene by objectName path, and tells whether a left press on an item's
 * middle would reach it. Searches and hit tests share one paint order, in which later siblings lie
 * on top. FindAll draws first so that the layout is current, Find picks from its result, and
 * Reveal scrolls an item into view so that Obstacle can then judge its middle.
 */
#include "support/Screen.h"

#include <QRegularExpression>

namespace corvana {

namespace {

QList<QQuickItem*> InPaintOrder(const QQuickItem& parent)
{
    QList<QQuickItem*> children = parent.childItems();
    // The sort must be stable, because siblings with equal z are painted in child order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

void CollectNamed(const QQuickItem& parent, const QString& name, std::vector<QQuickItem*>& found)
{
    for (QQuickItem* child : InPaintOrder(parent)) {
        if (!child->isVisible())
            continue;
        // The search stops at a match, so an item of the same name nested inside it is not listed
        // as well.
        if (child->objectName() == name)
            found.push_back(child);
        else
            CollectNamed(*child, name, found);
    }
}

void SortInReadingOrder(std::vector<QQuickItem*>& items)
{
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) {
        // Whole pixels keep a row together: corners at (200, 10) and (20, 10.3) both get y 10, so
        // the one at x 20 comes first.
        const QPoint corner = item->mapToScene({}).toPoint();
        return std::pair(corner.y(), corner.x());
    });
}

const QQuickItem* PanelAround(const QQuickItem* item)
{
    // The panel is the nearest item, the given one included, with a "control" property. Items
    // without one all yield null and so count as sharing a panel.
    while (item && !item->property("control").isValid())
        item = item->parentItem();
    return item;
}

/// The topmost thing at the point that is the target, or would take a press meant for it.
const QQuickItem* Topmost(const QQuickItem& item, QPointF point, const QQuickItem& target)
{
    const bool inside = item.contains(item.mapFromScene(point));
    // A clipping item that the point misses hides its whole subtree there, while without clipping
    // a child may reach beyond its parent.
    if (!item.isVisible() || (item.clip() && !inside))
        return nullptr;
    // The target counts as reached before its own children or its accepted buttons are looked at.
    if (&item == &target)
        return &item;
    for (const auto children = InPaintOrder(item); const QQuickItem* child : children | std::views::reverse) {
        if (const QQuickItem* found = Topmost(*child, point, target))
            return found;
    }
    return inside && item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton) ? &item : nullptr;
}

QString Describe(const QQuickItem* item)
{
    QString path = item->metaObject()->className();
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName() + "/");
    }
    return path;
}

void ScrollBy(QQuickItem& flickable, const char* position, double before, double after)
{
    // Positive distances mean the item starts past the near edge and ends past the far one. With
    // 300 and 50 the list moves by 50; with 30 and 80 the item is too long to fit, and moving by
    // 30 keeps its start in view.
    const double by = before < 0 ? before : std::clamp(after, 0.0, before);
    if (by != 0)
        flickable.setProperty(position, flickable.property(position).toDouble() + by);
}

} // namespace

Screen::Screen(QQuickWindow& window) : window_(window)
{
    window.installEventFilter(this);
}

// Drawing only on demand keeps skipped time cheap.
bool Screen::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::UpdateRequest;
}

QImage Screen::Draw() const
{
    return window_.grabWindow();
}

std::vector<QQuickItem*> Screen::FindAll(const QString& path) const
{
    static const QRegularExpression indexed(R"(^(.*)\[(\d+)\]$)");
    Draw();
    std::vector<QQuickItem*> scopes{window_.contentItem()};
    for (const QString& step : path.split('/')) {
        const auto match = indexed.match(step);
        std::vector<QQuickItem*> found;
        for (const QQuickItem* scope : scopes)
            CollectNamed(*scope, match.hasMatch() ? match.captured(1) : step, found);
        if (match.hasMatch() && !found.empty()) {
            // The index counts only within the panel of the last match, the topmost. That panel is
            // captured before erasing begins to move the elements.
            std::erase_if(found, [top = PanelAround(found.back())](auto* item) { return PanelAround(item) != top; });
            SortInReadingOrder(found);
            const size_t index = match.captured(2).toUInt();
            // The index starts at 0, so "row[2]" with two rows gives no match.
            found = index < found.size() ? std::vector{found[index]} : std::vector<QQuickItem*>{};
        }
        scopes = std::move(found);
    }
    return scopes;
}

QQuickItem* Screen::Find(const QString& path) const
{
    const auto found = FindAll(path);
    if (found.empty())
        return nullptr;
    // The last match lies in the topmost panel and fits the search itself, so the result can be
    // dereferenced.
    return *std::ranges::find(found, PanelAround(found.back()), PanelAround);
}

QStringList Screen::Texts(const QQuickItem& item)
{
    QStringList texts;
    if (const QString own = item.property("text").toString(); !own.isEmpty())
        texts << own;
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            texts << Texts(*child);
    }
    texts.removeDuplicates();
    return texts;
}

void Screen::Reveal(QQuickItem& item) const
{
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable") || !around->property("interactive").toBool())
            continue;
        // The place is measured afresh for each list, from the inside out, since scrolling an
        // inner one moves the item within the outer ones.
        const QRectF place = item.mapRectToItem(around, item.boundingRect());
        if (around->boundingRect().contains(place.center()))
            continue;
        ScrollBy(*around, "contentX", place.left(), place.right() - around->width());
        ScrollBy(*around, "contentY", place.top(), place.bottom() - around->height());
        Draw();
    }
}

QString Screen::Obstacle(const QQuickItem& item) const
{
    const QPoint point = Middle(item);
    if (!QRect({}, window_.size()).contains(point))
        return "it is off the screen";
    const QQuickItem* topmost = Topmost(*window_.contentItem(), point, item);
    if (topmost == &item)
        return {};
    return topmost ? "it lies under " + Describe(topmost) : "it is cut off";
}

QPoint Screen::Middle(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

} // namespace corvana
