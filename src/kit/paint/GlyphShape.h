#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>

namespace corvana {

/// An outlined sign drawn from lines: "cross", "check", "plus", "minus", "left", "right", "up", "down", "reload",
/// "star" or "rays".
class GlyphShape : public corvana::CachedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shape MEMBER shape_ NOTIFY shapeChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)

public:
    explicit GlyphShape(QQuickItem* parent = nullptr);

    /// A star in the square of 100 around the origin.
    static void PaintStar(QPainter& painter, const QColor& color, const QColor& outlineColor);

signals:
    void shapeChanged();

protected:
    QByteArray LookKey() const override;
    void Paint(QPainter& painter) const override;

private:
    void PaintRays(QPainter& painter) const;

    QString shape_;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
};

} // namespace corvana
