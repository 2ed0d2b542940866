#pragma once

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QQuickItem>

#include <functional>
#include <type_traits>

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

    /// Whether the last frame showed the item as it looks now: painted, or blank with nothing to paint.
    bool IsPainted() const;

signals:
    void lookChanged();

protected:
    /// Everything but the size that decides what Paint draws; empty when there is nothing to draw.
    virtual QByteArray LookKey() const = 0;
    virtual void Paint(QPainter& painter) const = 0;
    /// The area that Paint covers.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    /// Whether the item may appear a few frames late. While a panel animates in, such an item is painted on a worker
    /// thread when it can be, and otherwise here, a few in each frame; once the animation is over it is painted at
    /// once in any case.
    virtual bool CanWait() const { return false; }
    /// Paint's work, with a copy of all that it needs, for any thread to do; empty when the item has to be painted
    /// here.
    virtual std::function<void(QPainter&)> PaintElsewhere() const { return {}; }
    /// Pixels of the painted image for each unit of the item.
    qreal Density() const;

    /// The parts' bytes one after the other; a text is preceded by its length. Each frame asks for the keys of all
    /// items in sight, so this takes no stream.
    template <typename... Parts>
    static QByteArray KeyOf(const Parts&... parts)
    {
        QByteArray key;
        (AppendKey(key, parts), ...);
        return key;
    }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    template <typename Part>
    static void AppendKey(QByteArray& key, const Part& part)
    {
        if constexpr (std::is_same_v<Part, QString>) {
            AppendKey(key, part.size());
            key.append(reinterpret_cast<const char*>(part.constData()), part.size() * qsizetype(sizeof(QChar)));
        } else if constexpr (std::is_same_v<Part, QColor>) {
            AppendKey(key, quint64(part.rgba64()));
        } else if constexpr (std::is_same_v<Part, QSizeF>) {
            AppendKey(key, part.width());
            AppendKey(key, part.height());
        } else if constexpr (std::is_same_v<Part, QRectF>) {
            AppendKey(key, part.x());
            AppendKey(key, part.y());
            AppendKey(key, part.size());
        } else {
            static_assert(std::is_arithmetic_v<Part> || std::is_enum_v<Part>, "a part without padding");
            key.append(reinterpret_cast<const char*>(&part), sizeof part);
        }
    }

    /// Names everything that decides the painted image; empty when there is nothing to paint.
    QByteArray ImageKey() const;
    /// Whether the image of that key is still being painted elsewhere; starts it if it can be.
    bool IsStillPaintedElsewhere(const QByteArray& key, const QRectF& area, qreal density);

    QByteArray shownKey_;
    QFuture<QImage> painting_;
    QByteArray paintingKey_;
};

} // namespace corvana
