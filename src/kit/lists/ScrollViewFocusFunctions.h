#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace corvana {

/// Scrolls a Flickable so that a point or an item of its content lies in the middle of the view.
class ScrollViewFocusFunctions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The content offset that centres a point. An axis whose content fits stays as it is.
    static QPointF CalculateFocusedScrollPosition(QQuickItem* view, QPointF focusPoint);
    static QPointF CalculateFocusedScrollPosition(QQuickItem* view, QQuickItem* item);

    Q_INVOKABLE static void FocusAtPoint(QQuickItem* view, QPointF focusPoint);
    Q_INVOKABLE static void FocusOnItem(QQuickItem* view, QQuickItem* item);
    Q_INVOKABLE static void FocusAtPointTween(QQuickItem* view, QPointF focusPoint, double duration);
    Q_INVOKABLE static void FocusOnItemTween(QQuickItem* view, QQuickItem* item, double duration);
};

} // namespace corvana
