/*
 * Paints a rounded plate in layers from back to front: outline, lip, face, glow and gloss. Each
 * later layer covers part of the one before, so their order matters. Paint and PaintElsewhere both
 * hand the work to a Look, a copy of the properties and the box, which needs no access to the
 * item.
 */
#include "kit/paint/PlateShape.h"

#include <QPainter>
#include <QPainterPath>

namespace corvana {
namespace {

QPainterPath Rounded(const QRectF& rect, qreal radius)
{
    // A rect of 100 by 20 holds a radius of at most 10. A thick outline can make the wanted radius
    // negative, which becomes 0, and a rect without area gives an empty path.
    const qreal fitting = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    if (rect.isValid())
        path.addRoundedRect(rect, fitting, fitting);
    return path;
}

QLinearGradient Downwards(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

QColor Shine(qreal strength)
{
    // Callers multiply their strengths, so 0.9 * 1.3 = 1.17 arrives here and is cut to 1.
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::clamp(strength, 0.0, 1.0)));
}

} // namespace

PlateShape::PlateShape(QQuickItem* parent) : CachedItem(parent)
{
    for (auto signal : {&PlateShape::radiusChanged, &PlateShape::outlineChanged, &PlateShape::lipChanged})
        connect(this, signal, this, &QQuickItem::update);
}

QByteArray PlateShape::LookKey() const
{
    // Has to list the same properties as Now; the box is left out because the key excludes the
    // size.
    return KeyOf(topColor_, bottomColor_, lipColor_, outlineColor_, radius_, outline_, lip_, gloss_, glow_);
}

PlateShape::Look PlateShape::Now() const
{
    return {topColor_, bottomColor_, lipColor_, outlineColor_, radius_, outline_, lip_, gloss_, glow_, boundingRect()};
}

void PlateShape::Paint(QPainter& painter) const
{
    Now().Paint(painter);
}

std::function<void(QPainter&)> PlateShape::PaintElsewhere() const
{
    return [look = Now()](QPainter& painter) { look.Paint(painter); };
}

void PlateShape::Look::Paint(QPainter& painter) const
{
    const QRectF inside = box.adjusted(outline, outline, -outline, -outline);
    // Keeps the inner and outer curves concentric: a box of 100 by 40 with radius 30 and outline 3
    // gives 20 - 3 = 17.
    const qreal faceRadius = std::min({radius, box.width() / 2, box.height() / 2}) - outline;
    if (outline > 0) {
        QPainterPath ink = Rounded(box, radius);
        // A see-through face must not have ink behind it.
        if (topColor.alpha() < 255)
            ink.addPath(Rounded(inside, faceRadius));
        painter.fillPath(ink, outlineColor);
    }
    if (lip != 0)
        painter.fillPath(Rounded(inside, faceRadius), lipColor);

    // A positive lip shows below the face, a negative one above: with 34 inside and a lip of 4,
    // the face is 30 high.
    const QRectF face = inside.adjusted(0, std::max(0.0, -lip), 0, -std::max(0.0, lip));
    const QPainterPath facePath = Rounded(face, faceRadius);
    painter.fillPath(facePath, Downwards(face, topColor, bottomColor));

    if (glow > 0) {
        QRadialGradient halo(face.center(), std::min(face.width(), face.height()) * 0.56);
        halo.setStops({{0, Shine(glow)}, {0.5, Shine(glow * 0.6)}, {1, Shine(0)}});
        painter.fillPath(facePath, halo);
    }
    if (gloss > 0) {
        const qreal inset = std::clamp(face.height() / 14, 1.5, 3.5);
        QRectF band = face.adjusted(inset, inset * 0.7, -inset, 0);
        // Covers the upper 44 percent of the face, 13.2 of 30, and stops growing at 30.
        band.setHeight(std::min(face.height() * 0.44, 30.0));
        // The intersection keeps the band from spilling over the face's round corners.
        const QPainterPath shine = Rounded(band, faceRadius - inset / 2).intersected(facePath);
        painter.fillPath(shine, Downwards(band, Shine(gloss * 1.3), Shine(gloss * 0.5)));
    }
}

} // namespace corvana
