#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqml.h>

namespace corvana {

/// The square that the player moves and zooms over a picture, in the picture's pixels. It never leaves the picture.
class CropSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString picture MEMBER picture_ NOTIFY changed)
    Q_PROPERTY(QSize pictureSize MEMBER pictureSize_ NOTIFY changed)
    Q_PROPERTY(QRectF square MEMBER square_ NOTIFY changed)
    Q_PROPERTY(double zoom MEMBER zoom_ NOTIFY changed)
    Q_PROPERTY(double maxZoom MEMBER MaxZoom CONSTANT)

public:
    explicit CropSelection(QObject* parent = nullptr);

    static constexpr double MaxZoom = 4;

    bool IsShown() const;

    Q_INVOKABLE void MoveBy(double x, double y);
    Q_INVOKABLE void Zoom(double zoom);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    void Refresh();
    void Place(QPointF centre);

    QString picture_;
    QSize pictureSize_{1, 1};
    QRectF square_{0, 0, 1, 1};
    double zoom_ = 1;
};

} // namespace corvana
