#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>

namespace corvana {

/// A rounded gradient with an ink outline, a darker lip and a gloss: what every button, frame and card is made of.
class PlateShape : public corvana::CachedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor topColor MEMBER topColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor lipColor MEMBER lipColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(qreal outline MEMBER outline_ NOTIFY outlineChanged)
    Q_PROPERTY(qreal lip MEMBER lip_ NOTIFY lipChanged)
    Q_PROPERTY(qreal gloss MEMBER gloss_ NOTIFY lookChanged)
    Q_PROPERTY(qreal glow MEMBER glow_ NOTIFY lookChanged)

public:
    explicit PlateShape(QQuickItem* parent = nullptr);

signals:
    void radiusChanged();
    void outlineChanged();
    void lipChanged();

protected:
    QByteArray LookKey() const override;
    void Paint(QPainter& painter) const override;
    bool CanWait() const override { return true; }
    std::function<void(QPainter&)> PaintElsewhere() const override;

private:
    /// All that decides the plate's look, copied so that any thread may paint it.
    struct Look {
        QColor topColor;
        QColor bottomColor;
        QColor lipColor;
        QColor outlineColor;
        qreal radius;
        qreal outline;
        qreal lip;
        qreal gloss;
        qreal glow;
        QRectF box;

        void Paint(QPainter& painter) const;
    };

    Look Now() const;

    QColor topColor_ = Qt::white;
    QColor bottomColor_ = Qt::white;
    QColor lipColor_ = Qt::gray;
    QColor outlineColor_ = Qt::black;
    qreal radius_ = 16;
    qreal outline_ = 2.5;
    /// Height of the dark edge below the face; when negative it lies above, and the plate looks sunken.
    qreal lip_ = 5;
    qreal gloss_ = 0.28;
    qreal glow_ = 0;
};

} // namespace corvana
