/*
 * Paints one named sign in a square of 100 units around the origin, which Paint centres in the
 * item and scales to its shorter side. "star" and "rays" have painters of their own; other names
 * are looked up as strokes and drawn twice, wide in the outline colour and then narrower in the
 * sign's own. LookKey holds the name and both colours, so the image key changes with them.
 */
#include "kit/paint/GlyphShape.h"

#include <QPainter>
#include <QPainterPath>

namespace corvana {
namespace {

/// Signs are drawn in a square of 100 around the origin.
constexpr qreal GlyphSide = 100;

// A name without strokes gives an empty path, and Paint then draws nothing.
QPainterPath GlyphLines(const QString& shape)
{
    static const QHash<QString, QList<QList<QPointF>>> strokes = {
        {"cross", {{{-27, -27}, {27, 27}}, {{27, -27}, {-27, 27}}}},
        {"check", {{{-29, 2}, {-9, 23}, {29, -22}}}},
        {"plus", {{{-28, 0}, {28, 0}}, {{0, -28}, {0, 28}}}},
        {"minus", {{{-28, 0}, {28, 0}}}},
        {"left", {{{12, -28}, {-16, 0}, {12, 28}}}},
        {"right", {{{-12, -28}, {16, 0}, {-12, 28}}}},
        {"up", {{{-28, 12}, {0, -16}, {28, 12}}}},
        {"down", {{{-28, -12}, {0, 16}, {28, -12}}}},
        {"reload", {{{31, -30}, {31, -11}, {12, -11}}}},
    };
    QPainterPath path;
    for (const auto& points : strokes.value(shape))
        path.addPolygon(QPolygonF(points));
    if (shape == "reload") {
        const QRectF circle(-31, -29, 62, 62);
        // Opens a new subpath; without it arcTo would add a line from the arrow head's last point,
        // (12, -11), to the start of the arc.
        path.arcMoveTo(circle, 30);
        path.arcTo(circle, 30, 285);
    }
    return path;
}

QPen GlyphPen(const QBrush& brush, qreal width)
{
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

GlyphShape::GlyphShape(QQuickItem* parent) : CachedItem(parent)
{
    connect(this, &GlyphShape::shapeChanged, this, &QQuickItem::update);
}

QByteArray GlyphShape::LookKey() const
{
    return shape_.isEmpty() ? QByteArray() : KeyOf(shape_, color_, outlineColor_);
}

void GlyphShape::Paint(QPainter& painter) const
{
    const qreal zoom = std::min(width(), height()) / GlyphSide;
    painter.translate(boundingRect().center());
    painter.scale(zoom, zoom);
    if (shape_ == "star") {
        PaintStar(painter, color_, outlineColor_);
    } else if (shape_ == "rays") {
        PaintRays(painter);
    } else {
        const QPainterPath lines = GlyphLines(shape_);
        const qreal thickness = shape_ == "reload" ? 16 : 25;
        // 16 wider than the sign, so 8 show on each side. A check starts at x = -29 and its
        // outline reaches 20.5 further, to -49.5, just inside the square.
        painter.strokePath(lines, GlyphPen(outlineColor_, thickness + 16));
        painter.strokePath(lines, GlyphPen(color_, thickness));
    }
}

void GlyphShape::PaintStar(QPainter& painter, const QColor& color, const QColor& outlineColor)
{
    QPolygonF corners;
    // Tips and notches alternate every 36 degrees, starting at the top. The shift of 4 centres the
    // star: its tips then span about -37 to 37.
    for (int corner = 0; corner < 10; ++corner)
        corners << QLineF::fromPolar(corner % 2 == 0 ? 41 : 21, 90 + corner * 36).p2() + QPointF(0, 4);
    QPainterPath star;
    star.addPolygon(corners);
    star.closeSubpath();

    QLinearGradient face(0, -35, 0, 35);
    face.setStops({{0, color.lighter(130)}, {0.5, color}, {1, color.darker(112)}});
    painter.strokePath(star, GlyphPen(outlineColor, 20));
    painter.strokePath(star, GlyphPen(face, 3));
    painter.fillPath(star, face);
}

void GlyphShape::PaintRays(QPainter& painter) const
{
    QColor faded = color_;
    faded.setAlpha(0);
    QRadialGradient light(0, 0, GlyphSide / 2);
    light.setStops({{0.15, color_}, {1, faded}});
    painter.setBrush(light);
    // drawPie counts in sixteenths of a degree: twelve wedges of 16 degrees, with gaps of 14.
    for (int degrees = 0; degrees < 360; degrees += 30)
        painter.drawPie(QRectF(-GlyphSide / 2, -GlyphSide / 2, GlyphSide, GlyphSide), degrees * 16, 16 * 16);
}

} // namespace corvana
