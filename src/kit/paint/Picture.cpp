#include "kit/paint/Picture.h"

#include "platform/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace corvana {

Picture::Picture(QQuickItem* parent) : CachedItem(parent)
{
    setImplicitSize(40, 40);
    connect(this, &Picture::nameChanged, this, [this] {
        exists_ = Pictures::Require(name_);
        reading_ = {};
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
    return exists_ ? KeyOf(name_, fill_, gray_, tint_, overlay_, mirror_, radius_) : QByteArray();
}

void Picture::Paint(QPainter& painter) const
{
    const QRect canvas(0, 0, painter.device()->width(), painter.device()->height());
    const qreal density = painter.transform().m11();
    const auto aspect = fill_ == Fit    ? Qt::KeepAspectRatio
                        : fill_ == Crop ? Qt::KeepAspectRatioByExpanding
                                        : Qt::IgnoreAspectRatio;
    const QImage scaled = Source().scaled(canvas.size(), aspect, Qt::SmoothTransformation).mirrored(mirror_, false);
    const QPoint corner((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2);

    QPainterPath shape;
    shape.addRoundedRect(canvas.intersected(QRect(corner, scaled.size())), radius_ * density, radius_ * density);
    painter.resetTransform();
    painter.setBrushOrigin(corner);
    painter.fillPath(shape, Recoloured(scaled));
}

bool Picture::IsReady() const
{
    if (reading_.isValid())
        return reading_.isFinished();
    if (!Pictures::IsSlow(name_))
        return true;
    reading_ = Pictures::GetLater(name_);
    return false;
}

QImage Picture::Source() const
{
    if (!reading_.isValid())
        return Pictures::Get(name_);
    // Views keep what they have painted, so the file is not needed again.
    const QImage image = reading_.result();
    reading_ = {};
    return image;
}

QImage Picture::Recoloured(QImage image) const
{
    if (gray_ || tint_ != Qt::white) {
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int level = qGray(line[x]);
                const QRgb base = gray_ ? qRgb(level, level, level) : line[x];
                line[x] = qRgba(qRed(base) * tint_.red() / 255, qGreen(base) * tint_.green() / 255,
                                qBlue(base) * tint_.blue() / 255, qAlpha(line[x]));
            }
        }
    }
    if (overlay_.alpha() > 0) {
        QPainter cover(&image);
        cover.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        cover.fillRect(image.rect(), overlay_);
    }
    return image;
}

} // namespace corvana
