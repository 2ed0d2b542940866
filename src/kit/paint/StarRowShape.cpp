/*
 * Paints a row of overlapping stars as one picture and sets the implicit size that the row needs.
 * A layout change runs Measure and asks for an update, while painting starts from Now, which
 * copies the fields into a Look. That copy does all the drawing, be it in Paint or in the function
 * that PaintElsewhere hands out.
 */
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
    // The default values emit no signal, so the first size has to be set here.
    Measure();
}

qreal StarRowShape::Look::Step() const
{
    // A size of 22 gives an overlap of 3 and a step of 19, so four stars are 3 * 19 + 22 = 79
    // wide.
    return size - qRound(size * 0.12);
}

void StarRowShape::Measure()
{
    setImplicitSize(maxStar_ > 0 ? (maxStar_ - 1) * Now().Step() + size_ : 0, size_);
}

QByteArray StarRowShape::LookKey() const
{
    return maxStar_ > 0 ? KeyOf(count_, maxStar_, size_, outlineColor_) : QByteArray();
}

void StarRowShape::Paint(QPainter& painter) const
{
    Now().Paint(painter);
}

std::function<void(QPainter&)> StarRowShape::PaintElsewhere() const
{
    // The function owns its Look, so it never reads the item, which may change meanwhile.
    return [look = Now()](QPainter& painter) { look.Paint(painter); };
}

void StarRowShape::Look::Paint(QPainter& painter) const
{
    const qreal zoom = size / StarSide;
    for (int star = 0; star < maxStar; ++star) {
        painter.save();
        painter.translate(star * Step() + size / 2, size / 2);
        painter.scale(zoom, zoom);
        GlyphShape::PaintStar(painter, Stars::ColorAt(star, count, maxStar), outlineColor);
        painter.restore();
    }
}

} // namespace corvana
