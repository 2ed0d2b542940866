/*
 * Finds the content offset that brings a point to the middle of a scrolling view, then jumps or
 * glides there. The versions for an item first turn its centre into a point of the content. The
 * view is read and moved through properties by name, such as contentX.
 */
#include "kit/lists/ScrollViewFocusFunctions.h"

#include "platform/Tween.h"

namespace corvana {

namespace {

QPointF ScrollOffset(const QQuickItem* view)
{
    return {view->property("contentX").toReal(), view->property("contentY").toReal()};
}

void SetScrollOffset(QQuickItem* view, QPointF offset)
{
    view->setProperty("contentX", offset.x());
    view->setProperty("contentY", offset.y());
}

void GlideToOffset(QQuickItem* view, QPointF target, double duration)
{
    // The way is fixed at the start, and progress from 0 to 1 runs along it.
    const QLineF way(ScrollOffset(view), target);
    Tween::Start(view, 0, 1, duration, QEasingCurve::OutQuad,
                 [view, way](double progress) { SetScrollOffset(view, way.pointAt(progress)); });
}

} // namespace

QPointF ScrollViewFocusFunctions::CalculateFocusedScrollPosition(QQuickItem* view, QPointF focusPoint)
{
    const auto centre = [view](qreal present, qreal point, qreal viewport, const char* content, const char* origin) {
        const qreal start = view->property(origin).toReal();
        const qreal travel = view->property(content).toReal() - viewport;
        // For a viewport of 100, content of 300 and a start of 0, point 180 gives 130, while point
        // 20 gives -30, which is raised to 0 so that the view stays within its content.
        return travel > 0 ? std::clamp(point - viewport / 2, start, start + travel) : present;
    };
    const QPointF present = ScrollOffset(view);
    return {centre(present.x(), focusPoint.x(), view->width(), "contentWidth", "originX"),
            centre(present.y(), focusPoint.y(), view->height(), "contentHeight", "originY")};
}

QPointF ScrollViewFocusFunctions::CalculateFocusedScrollPosition(QQuickItem* view, QQuickItem* item)
{
    if (!item)
        return ScrollOffset(view);
    // Mapping gives a place as seen in the view, so the scroll offset is added to get back to the
    // content: a centre seen at 40 in a view scrolled by 200 lies at 240.
    const QPointF inView = item->mapToItem(view, item->boundingRect().center());
    return CalculateFocusedScrollPosition(view, inView + ScrollOffset(view));
}

void ScrollViewFocusFunctions::FocusAtPoint(QQuickItem* view, QPointF focusPoint)
{
    SetScrollOffset(view, CalculateFocusedScrollPosition(view, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(QQuickItem* view, QQuickItem* item)
{
    SetScrollOffset(view, CalculateFocusedScrollPosition(view, item));
}

void ScrollViewFocusFunctions::FocusAtPointTween(QQuickItem* view, QPointF focusPoint, double duration)
{
    GlideToOffset(view, CalculateFocusedScrollPosition(view, focusPoint), duration);
}

void ScrollViewFocusFunctions::FocusOnItemTween(QQuickItem* view, QQuickItem* item, double duration)
{
    GlideToOffset(view, CalculateFocusedScrollPosition(view, item), duration);
}

} // namespace corvana
