#include "kit/paint/PlateShape.h"

#include <QPainter>
#include <QPainterPath>

namespace corvana {
namespace {

QPainterPath Rounded(const QRectF& rect, qreal radius)
{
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
    return KeyOf(topColor_, bottomColor_, lipColor_, outlineColor_, radius_, outline_, lip_, gloss_, glow_);
}

void PlateShape::Paint(QPainter& painter) const
{
    const QRectF inside = boundingRect().adjusted(outline_, outline_, -outline_, -outline_);
    const qreal radius = std::min({radius_, width() / 2, height() / 2}) - outline_;
    if (outline_ > 0) {
        QPainterPath ink = Rounded(boundingRect(), radius_);
        // A see-through face must not have ink behind it.
        if (topColor_.alpha() < 255)
            ink.addPath(Rounded(inside, radius));
        painter.fillPath(ink, outlineColor_);
    }
    if (lip_ != 0)
        painter.fillPath(Rounded(inside, radius), lipColor_);

    const QRectF face = inside.adjusted(0, std::max(0.0, -lip_), 0, -std::max(0.0, lip_));
    const QPainterPath facePath = Rounded(face, radius);
    painter.fillPath(facePath, Downwards(face, topColor_, bottomColor_));

    if (glow_ > 0) {
        QRadialGradient halo(face.center(), std::min(face.width(), face.height()) * 0.56);
        halo.setStops({{0, Shine(glow_)}, {0.5, Shine(glow_ * 0.6)}, {1, Shine(0)}});
        painter.fillPath(facePath, halo);
    }
    if (gloss_ > 0) {
        const qreal inset = std::clamp(face.height() / 14, 1.5, 3.5);
        QRectF band = face.adjusted(inset, inset * 0.7, -inset, 0);
        band.setHeight(std::min(face.height() * 0.44, 30.0));
        const QPainterPath shine = Rounded(band, radius - inset / 2).intersected(facePath);
        painter.fillPath(shine, Downwards(band, Shine(gloss_ * 1.3), Shine(gloss_ * 0.5)));
    }
}

} // namespace corvana
