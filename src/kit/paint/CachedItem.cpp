#include "kit/paint/CachedItem.h"

#include "kit/Kit.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QCache>
#include <QDeadlineTimer>
#include <QHash>
#include <QPainter>
#include <QPromise>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <span>

namespace corvana {
namespace {

constexpr qsizetype PaintedImageBytes = 24 * 1024 * 1024;
constexpr int HurriedPaintingMs = 6;

QCache<QByteArray, QImage>& PaintedImages()
{
    static QCache<QByteArray, QImage> images(PaintedImageBytes);
    return images;
}

/// Shares the painting out among the frames of an animation.
struct PaintPace {
    double hurriedUntil = 0;
    double frame = 0;
    QDeadlineTimer frameShare;

    bool IsHurried() const { return Clock::Time() < hurriedUntil; }

    bool HasTimeLeft()
    {
        if (!IsHurried())
            return true;
        if (std::exchange(frame, Clock::Time()) != Clock::Time())
            frameShare.setRemainingTime(HurriedPaintingMs, Qt::PreciseTimer);
        return !frameShare.hasExpired();
    }
};

/// Paints for panels that animate in. What it paints may wait for the readers of Pictures, and never the other way
/// round.
struct PaintersState {
    // Half of the cores; on a small machine, one, since more would only take turns with the game.
    PaintersState() { Painters.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2)); }

    QHash<QByteArray, QFuture<QImage>> Painting;
    QThreadPool Painters;
};

QImage Render(const QRectF& area, qreal density, const std::function<void(QPainter&)>& paint)
{
    QImage image(qCeil(area.width() * density), qCeil(area.height() * density), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(density, density);
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);
    paint(painter);
    return image;
}

/// The renderer blends every pixel that it is given, so clear margins are cut off (the offset says by how much),
/// and an image that covers all behind it says so.
QImage Trimmed(QImage image)
{
    const auto isInk = [](QRgb pixel) { return qAlpha(pixel) != 0; };
    const auto isSolid = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    QRect inked;
    bool solid = true;
    for (int y = 0; y < image.height(); ++y) {
        const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        solid = solid && std::ranges::all_of(line, isSolid);
        const auto first = std::ranges::find_if(line, isInk);
        const auto last = std::find_if(line.rbegin(), std::reverse_iterator(first), isInk).base();
        inked |=
            QRect(static_cast<int>(first - line.begin()), y, static_cast<int>(last - first), first == last ? 0 : 1);
    }
    if (solid)
        image.reinterpretAsFormat(QImage::Format_RGB32);

    // One clear pixel stays, for smooth edges when the item turns.
    inked = inked.adjusted(-1, -1, 1, 1) & image.rect();
    // Copied even when whole, which sheds the paint engine that the image would keep.
    image = image.copy(inked);
    image.setOffset(inked.topLeft());
    return image;
}

} // namespace

CachedItem::CachedItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &CachedItem::lookChanged, this, &QQuickItem::update);
    connect(&Kit::Self(), &Kit::scaleChanged, this, &QQuickItem::update);
}

void CachedItem::HurryFor(double seconds)
{
    Platform::State<PaintPace>().hurriedUntil = Clock::Time() + seconds;
}

bool CachedItem::IsPainted() const
{
    return ImageKey() == shownKey_;
}

qreal CachedItem::Density() const
{
    return Kit::Scale() * (window() ? window()->effectiveDevicePixelRatio() : 1);
}

QByteArray CachedItem::ImageKey() const
{
    const QRectF area = PaintedRect();
    const QByteArray look = isVisible() && window() && !area.isEmpty() ? LookKey() : QByteArray();
    return look.isEmpty() ? QByteArray() : metaObject()->className() + look + KeyOf(area, size(), Density());
}

bool CachedItem::IsStillPaintedElsewhere(const QByteArray& key, const QRectF& area, qreal density)
{
    if (painting_.isValid() && paintingKey_ == key)
        return !painting_.isFinished();

    // Items that look alike, such as the cells of a grid, wait for one image.
    PaintersState& painters = Platform::State<PaintersState>();
    painting_ = painters.Painting.value(key);
    paintingKey_ = key;
    if (painting_.isValid())
        return !painting_.isFinished();
    std::function<void(QPainter&)> paint = PaintElsewhere();
    if (!paint)
        return false;

    // What finished for items that have gone meanwhile.
    for (auto known = painters.Painting.begin(); known != painters.Painting.end();) {
        if (known->isFinished()) {
            PaintedImages().insert(known.key(), new QImage(known->result()), known->result().sizeInBytes());
            known = painters.Painting.erase(known);
        } else {
            ++known;
        }
    }
    auto promise = std::make_shared<QPromise<QImage>>();
    painting_ = promise->future();
    promise->start();
    painters.Painting.insert(key, painting_);
    painters.Painters.start([promise, paint = std::move(paint), area, density] {
        promise->addResult(Trimmed(Render(area, density, paint)));
        promise->finish();
    });
    return true;
}

QSGNode* CachedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const QByteArray key = ImageKey();
    shownKey_.clear();
    if (key.isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    const QRectF area = PaintedRect();
    const qreal density = Density();
    PaintPace& pace = Platform::State<PaintPace>();
    const bool waits = !oldNode && CanWait() && pace.IsHurried();
    QImage image;
    if (const QImage* known = PaintedImages().object(key)) {
        image = *known;
    } else if (waits &&
               (IsStillPaintedElsewhere(key, area, density) || (!painting_.isValid() && !pace.HasTimeLeft()))) {
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return nullptr;
    } else {
        // What was started elsewhere is finished, or nearly so, once the animation is over.
        const bool elsewhere = painting_.isValid() && paintingKey_ == key;
        image = elsewhere ? painting_.result()
                          : Trimmed(Render(area, density, [this](QPainter& painter) { Paint(painter); }));
        PaintedImages().insert(key, new QImage(image), image.sizeInBytes());
        Platform::State<PaintersState>().Painting.remove(key);
    }
    painting_ = {};

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    // One pixel of the image is one pixel of the screen, so nothing is resampled while the item rests.
    node->setRect(QRectF(area.topLeft() + QPointF(image.offset()) / density, QSizeF(image.size()) / density));
    shownKey_ = key;
    return node;
}

void CachedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void CachedItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged && data.boolValue) || change == ItemDevicePixelRatioHasChanged)
        update();
}

} // namespace corvana
