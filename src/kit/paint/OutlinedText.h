#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>

class QTextLayout;

namespace corvana {

/// Heavy text with a thick outline that shrinks until it fits. It strokes the letters itself, because the outline
/// style of Text corrupts memory on colour emoji.
class OutlinedText : public corvana::CachedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(qreal size MEMBER size_ NOTIFY sizeChanged)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY flowChanged)
    Q_PROPERTY(bool tagged MEMBER tagged_ NOTIFY flowChanged)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth_ NOTIFY flowChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER alignment_ NOTIFY lookChanged)

public:
    explicit OutlinedText(QQuickItem* parent = nullptr);

signals:
    void textChanged();
    void sizeChanged();
    void flowChanged();

protected:
    QByteArray LookKey() const override;
    void Paint(QPainter& painter) const override;
    QRectF PaintedRect() const override;
    bool CanWait() const override { return true; }
    std::function<void(QPainter&)> PaintElsewhere() const override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// All that decides the lines and their look, copied so that any thread may paint them.
    struct Lines {
        QString text;
        qreal size;
        bool wrap;
        bool tagged;
        QColor color;
        QColor outlineColor;
        int alignment;
        QSizeF box;

        qreal Outline() const;
        /// Breaks the text into lines of at most `room` and gives the size they take.
        QSizeF Flow(QTextLayout& layout, qreal room) const;
        /// Flows the text into the box and gives the factor by which it has to shrink.
        qreal FlowToFit(QTextLayout& layout, QSizeF& extent) const;
        void Paint(QPainter& painter) const;
    };

    Lines Now() const;
    void Measure();
    void MeasureHeight();

    QString text_;
    qreal size_ = 22;
    bool wrap_ = false;
    bool tagged_ = false;
    qreal maxWidth_ = 0;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
    int alignment_ = Qt::AlignHCenter;
};

} // namespace corvana
