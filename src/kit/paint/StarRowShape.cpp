#include "kit/paint/StarRowShape.h"

#include "kit/paint/GlyphShape.h"
#include "kit/widgets/Stars.h"

#include <QPainter>
#include <QtMath>

namespace corvana {
namespace {

constexpr qreal StarSide = 100;

} // namespace

StarRowShape::StarRowShape(QQuickItem* parent) : CachedItem(parent)
{
    connect(this, &StarRowShape::layoutChanged, this, &StarRowShape::Measure);
    connect(this, &StarRowShape::layoutChanged, this, &QQuickItem::update);
    Measure();
}

qreal StarRowShape::Step() const
{
    return size_ - qRound(size_ * 0.12);
}

void StarRowShape::Measure()
{
    setImplicitSize(maxStar_ > 0 ? (maxStar_ - 1) * Step() + size_ : 0, size_);
}

QByteArray StarRowShape::LookKey() const
{
    return maxStar_ > 0 ? KeyOf(count_, maxStar_, size_, outlineColor_) : QByteArray();
}

void StarRowShape::Paint(QPainter& painter) const
{
    const qreal zoom = size_ / StarSide;
    for (int star = 0; star < maxStar_; ++star) {
        painter.save();
        painter.translate(star * Step() + size_ / 2, size_ / 2);
        painter.scale(zoom, zoom);
        GlyphShape::PaintStar(painter, Stars::ColorAt(star, count_, maxStar_), outlineColor_);
        painter.restore();
    }
}

} // namespace corvana
