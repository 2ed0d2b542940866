#pragma once

#include "kit/paint/CachedItem.h"

#include <QColor>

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
    std::function<void(QPainter&)> PaintElsewhere() const override;

private:
    struct Look {
        Fill fill;
        bool gray;
        QColor tint;
        QColor overlay;
        bool mirror;
        qreal radius;
    };

    /// Any thread may call it.
    static void Draw(QPainter& painter, const QImage& source, const Look& look);
    static QImage Recoloured(QImage image, const Look& look);
    Look CurrentLook() const;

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
};

} // namespace corvana
