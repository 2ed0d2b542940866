#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>

namespace corvana {

/// A row of stars, lit by the rule of Stars, painted as one picture: a grid of items would otherwise make one item
/// for every star.
class StarRowShape : public corvana::CachedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count_ NOTIFY lookChanged)
    Q_PROPERTY(int maxStar MEMBER maxStar_ NOTIFY layoutChanged)
    Q_PROPERTY(qreal size MEMBER size_ NOTIFY layoutChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)

public:
    explicit StarRowShape(QQuickItem* parent = nullptr);

signals:
    void layoutChanged();

protected:
    QByteArray LookKey() const override;
    void Paint(QPainter& painter) const override;
    bool CanWait() const override { return true; }
    std::function<void(QPainter&)> PaintElsewhere() const override;

private:
    /// All that decides the row's look, copied so that any thread may paint it.
    struct Look {
        int count;
        int maxStar;
        qreal size;
        QColor outlineColor;

        /// Neighbours overlap a little.
        qreal Step() const;
        void Paint(QPainter& painter) const;
    };

    Look Now() const { return {count_, maxStar_, size_, outlineColor_}; }
    void Measure();

    int count_ = 0;
    int maxStar_ = 4;
    qreal size_ = 22;
    QColor outlineColor_ = Qt::black;
};

} // namespace corvana
