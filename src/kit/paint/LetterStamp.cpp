#include "kit/paint/LetterStamp.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtMath>

namespace corvana {
namespace {

constexpr qsizetype StampBytes = 3 * 1024 * 1024;
/// What a stamp takes besides its pixels.
constexpr qsizetype StampOverheadBytes = 400;
/// A letter starts at one of this many places within a pixel.
constexpr int StampPhases = 3;
constexpr qreal ShadowDrop = 0.055;

struct StampKey {
    QString family;
    quint32 glyph;
    QRgb color;
    qreal zoom;
    qreal reach;
    int phase;

    bool operator==(const StampKey&) const = default;
};

size_t qHash(const StampKey& key, size_t seed)
{
    return qHashMulti(seed, key.family, key.glyph, key.color, key.zoom, key.reach, key.phase);
}

/// The image's offset is its corner, seen from the letter's origin.
QImage CutStamp(const QRawFont& font, const StampKey& key)
{
    QPainterPath letter = font.pathForGlyph(key.glyph);
    letter.setFillRule(Qt::WindingFill);
    QList<QPainterPath> layers{letter};
    if (key.reach > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * key.reach);
        stroker.setJoinStyle(Qt::RoundJoin);
        const QPainterPath ink = stroker.createStroke(letter);
        layers << ink << ink.translated(0, font.pixelSize() * ShadowDrop);
    }

    const QTransform toPixels(key.zoom, 0, 0, key.zoom, qreal(key.phase) / StampPhases, 0);
    const QRect bounds = toPixels.mapRect(layers.last().boundingRect() | layers.value(1).boundingRect())
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setOffset(bounds.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toPixels * QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    for (const QPainterPath& layer : layers)
        painter.fillPath(layer, QColor::fromRgba(key.color));
    // An image keeps the paint engine that drew on it, which is many times a stamp's size. Its copy does not.
    return image.copy();
}

// Headings are painted on worker threads too, while a panel animates in.
QImage StampOf(const QRawFont& font, const StampKey& key)
{
    static QMutex guard;
    static QCache<StampKey, QImage> stamps(StampBytes);
    {
        const QMutexLocker locked(&guard);
        if (const QImage* known = stamps.object(key))
            return *known;
    }
    const QImage stamp = CutStamp(font, key);
    const QMutexLocker locked(&guard);
    stamps.insert(key, new QImage(stamp), stamp.sizeInBytes() + StampOverheadBytes);
    return stamp;
}

} // namespace

void LetterStamp::Print(QPainter& painter, const QGlyphRun& run) const
{
    const QTransform toPixels = painter.transform();
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    StampKey key{font.familyName(), 0, color.rgba(), toPixels.m11(), reach, 0};

    painter.resetTransform();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPointF origin = toPixels.map(positions[i]);
        const QPoint pixel(qFloor(origin.x()), qRound(origin.y()));
        key.glyph = glyphs[i];
        key.phase = static_cast<int>((origin.x() - pixel.x()) * StampPhases);
        const QImage stamp = StampOf(font, key);
        painter.drawImage(pixel + stamp.offset(), stamp);
    }
    painter.setTransform(toPixels);
}

} // namespace corvana
