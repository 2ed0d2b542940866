/*
 * Keeps a square selection over the picture to be cropped. Refresh() resets it when the cropper
 * opens or closes, while MoveBy() and Zoom() go through Place(), which clamps the square and
 * signals the change.
 */
#include "shell/devices/CropSelection.h"

#include "platform/Pictures.h"
#include "platform/devices/ImageCropper.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

CropSelection::CropSelection(QObject* parent) : QObject(parent)
{
    ImageCropper::OnOpenChanged().Add(this, [this] { Refresh(); });
}

bool CropSelection::IsShown() const
{
    return ImageCropper::IsOpen();
}

void CropSelection::MoveBy(double x, double y)
{
    Place(square_.center() + QPointF(x, y));
}

void CropSelection::Zoom(double zoom)
{
    zoom_ = std::clamp(zoom, 1.0, MaxZoom);
    Place(square_.center());
}

void CropSelection::Confirm()
{
    SoundManager::Play(SoundManager::Click);
    ImageCropper::Choose(QRect(square_.topLeft().toPoint(), square_.size().toSize()));
}

void CropSelection::Cancel()
{
    SoundManager::Play(SoundManager::Click);
    ImageCropper::Choose({});
}

void CropSelection::Refresh()
{
    const QImage image = ImageCropper::Picture();
    // The new picture is added before the old one, returned by exchange(), is removed.
    Pictures::Remove(std::exchange(picture_, Pictures::Add(image)));
    // A null image measures 0 x 0; a minimum of 1 x 1 keeps the clamp ranges in Place() valid.
    pictureSize_ = image.size().expandedTo({1, 1});
    zoom_ = 1;
    Place(QRectF({}, pictureSize_).center());
}

void CropSelection::Place(QPointF centre)
{
    // At zoom 2, an 800 x 600 picture gives a side of 300, so the left edge may lie from 0 to 500
    // and the top from 0 to 300.
    const double side = std::max(1.0, std::min(pictureSize_.width(), pictureSize_.height()) / zoom_);
    square_ = QRectF(std::clamp(centre.x() - side / 2, 0.0, pictureSize_.width() - side),
                     std::clamp(centre.y() - side / 2, 0.0, pictureSize_.height() - side), side, side);
    emit changed();
}

} // namespace corvana
