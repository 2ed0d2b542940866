#include "kit/paint/CachedItem.h"

#include "kit/Kit.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

namespace corvana {
namespace {

constexpr qsizetype PaintedImageBytes = 24 * 1024 * 1024;

QCache<QByteArray, QImage>& PaintedImages()
{
    static QCache<QByteArray, QImage> images(PaintedImageBytes);
    return images;
}

} // namespace

CachedItem::CachedItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &CachedItem::lookChanged, this, &QQuickItem::update);
    connect(&Kit::Self(), &Kit::scaleChanged, this, &QQuickItem::update);
}

QSGNode* CachedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    const QRectF area = PaintedRect();
    const QByteArray look = isVisible() && !area.isEmpty() ? LookKey() : QByteArray();
    if (look.isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    const qreal density = Kit::Scale() * window()->effectiveDevicePixelRatio();
    const QByteArray key = metaObject()->className() + look + KeyOf(area, size(), density);
    QImage image;
    if (const QImage* known = PaintedImages().object(key)) {
        image = *known;
    } else {
        image = Render(area, density);
        PaintedImages().insert(key, new QImage(image), image.sizeInBytes());
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    // One pixel of the image is one pixel of the screen, so nothing is resampled while the item rests.
    node->setRect(QRectF(area.topLeft(), QSizeF(image.size()) / density));
    return node;
}

QImage CachedItem::Render(const QRectF& area, qreal density) const
{
    QImage image(qCeil(area.width() * density), qCeil(area.height() * density), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(density, density);
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);
    Paint(painter);
    return image;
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
