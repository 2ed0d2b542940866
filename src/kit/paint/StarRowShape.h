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

private:
    /// Neighbours overlap a little.
    qreal Step() const;
    void Measure();

    int count_ = 0;
    int maxStar_ = 4;
    qreal size_ = 22;
    QColor outlineColor_ = Qt::black;
};

} // namespace corvana
