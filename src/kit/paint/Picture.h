#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>
#include <QFuture>

namespace corvana {

/// Shows a picture by its name ("icons/rubby"), smoothly scaled; an empty or unknown name shows nothing.
class Picture : public corvana::CachedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY nameChanged)
    Q_PROPERTY(qreal size READ implicitWidth WRITE SetSize NOTIFY sizeChanged)
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY lookChanged)
    Q_PROPERTY(bool gray MEMBER gray_ NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(QColor overlay MEMBER overlay_ NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)

public:
    enum Fill { Fit, Crop, Stretch };
    Q_ENUM(Fill)

    explicit Picture(QQuickItem* parent = nullptr);

    void SetSize(qreal side);

signals:
    void nameChanged();
    void sizeChanged();

protected:
    QByteArray LookKey() const override;
    void Paint(QPainter& painter) const override;
    bool CanWait() const override { return true; }
    bool IsReady() const override;

private:
    QImage Recoloured(QImage image) const;
    QImage Source() const;

    QString name_;
    bool exists_ = false;
    Fill fill_ = Fit;
    bool gray_ = false;
    /// Multiplies the picture's colours.
    QColor tint_ = Qt::white;
    /// Covers the picture's shape; opaque, it makes a silhouette.
    QColor overlay_ = Qt::transparent;
    bool mirror_ = false;
    qreal radius_ = 0;
    /// A large file, read elsewhere while the item waits.
    mutable QFuture<QImage> reading_;
};

} // namespace corvana
