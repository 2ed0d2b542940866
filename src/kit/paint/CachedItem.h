#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QQuickItem>

class QPainter;

namespace corvana {

/// An item that is painted once, at the screen's own resolution, and shares that image with all that look alike.
class CachedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit CachedItem(QQuickItem* parent = nullptr);

    /// For that long, new pictures and headings are painted only a few in each frame, so that an animation does not
    /// stall.
    static void HurryFor(double seconds);

signals:
    void lookChanged();

protected:
    /// Everything but the size that decides what Paint draws; empty when there is nothing to draw.
    virtual QByteArray LookKey() const = 0;
    virtual void Paint(QPainter& painter) const = 0;
    /// The area that Paint covers.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    /// Whether the item may appear a few frames late.
    virtual bool CanWait() const { return false; }
    /// Whether what Paint needs is at hand. An item that can wait is not painted, while a panel animates in, until it
    /// is; it is painted at once in any case once the animation is over.
    virtual bool IsReady() const { return true; }

    template <typename... Parts>
    static QByteArray KeyOf(const Parts&... parts)
    {
        QByteArray key;
        QDataStream stream(&key, QIODevice::WriteOnly);
        (stream << ... << parts);
        return key;
    }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QImage Render(const QRectF& area, qreal density) const;
};

} // namespace corvana
