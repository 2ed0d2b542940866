/*
 * Scales a named picture to the exact pixels of the painted image, recolours it and fills a
 * rounded shape with it. A new name is first checked with Pictures, and LookKey stays empty unless
 * it exists. Paint fetches the picture on the spot, whereas PaintElsewhere captures a future and a
 * copy of the look; both end in Draw, which touches no member.
 */
#include "kit/paint/Picture.h"

#include "platform/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace corvana {

Picture::Picture(QQuickItem* parent) : CachedItem(parent)
{
    setImplicitSize(40, 40);
    connect(this, &Picture::nameChanged, this, [this] {
        // Has to precede update, because LookKey relies on it.
        exists_ = Pictures::Require(name_);
        update();
    });
}

void Picture::SetSize(qreal side)
{
    setImplicitSize(side, side);
    emit sizeChanged();
}

QByteArray Picture::LookKey() const
{
    // Must name every field of Look, or pictures that differ only in the one left out would share
    // an image.
    return exists_ ? KeyOf(name_, fill_, gray_, tint_, overlay_, mirror_, radius_) : QByteArray();
}

Picture::Look Picture::CurrentLook() const
{
    return {fill_, gray_, tint_, overlay_, mirror_, radius_};
}

void Picture::Paint(QPainter& painter) const
{
    Draw(painter, Pictures::Get(name_), CurrentLook());
}

std::function<void(QPainter&)> Picture::PaintElsewhere() const
{
    // A file that is not at hand is read meanwhile, by the readers of Pictures.
    const QFuture<QImage> source =
        Pictures::IsAtHand(name_) ? QtFuture::makeReadyFuture(Pictures::Get(name_)) : Pictures::GetLater(name_);
    // result() waits for a file still being read, so that wait falls to the thread that paints.
    return [source, look = CurrentLook()](QPainter& painter) { Draw(painter, source.result(), look); };
}

void Picture::Draw(QPainter& painter, const QImage& source, const Look& look)
{
    const QRect canvas(0, 0, painter.device()->width(), painter.device()->height());
    // Read before resetTransform below, as the radius is given in the item's units.
    const qreal density = painter.transform().m11();
    const auto aspect = look.fill == Fit    ? Qt::KeepAspectRatio
                        : look.fill == Crop ? Qt::KeepAspectRatioByExpanding
                                            : Qt::IgnoreAspectRatio;
    const QImage scaled = source.scaled(canvas.size(), aspect, Qt::SmoothTransformation).mirrored(look.mirror, false);
    // A source of 200 by 100 on a canvas of 80 by 80 becomes 80 by 40 at (0, 20) with Fit, and 160
    // by 80 at (-40, 0) with Crop.
    const QPoint corner((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2);

    QPainterPath shape;
    shape.addRoundedRect(canvas.intersected(QRect(corner, scaled.size())), look.radius * density,
                         look.radius * density);
    painter.resetTransform();
    // The image serves as a brush, which would otherwise start at (0, 0) and repeat from there.
    painter.setBrushOrigin(corner);
    painter.fillPath(shape, Recoloured(scaled, look));
}

QImage Picture::Recoloured(QImage image, const Look& look)
{
    if (look.gray || look.tint != Qt::white) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int level = qGray(line[x]);
                const QRgb base = look.gray ? qRgb(level, level, level) : line[x];
                // Gray comes before the tint: a level of 200 under a tint of 128 gives 100. Alpha
                // is kept.
                line[x] = qRgba(qRed(base) * look.tint.red() / 255, qGreen(base) * look.tint.green() / 255,
                                qBlue(base) * look.tint.blue() / 255, qAlpha(line[x]));
            }
        }
    }
    if (look.overlay.alpha() > 0) {
        QPainter cover(&image);
        // Colours only where the picture has pixels, so its transparent parts stay clear.
        cover.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        cover.fillRect(image.rect(), look.overlay);
    }
    return image;
}

} // namespace corvana
