/*
 * Cuts a square out of a picture and scales it to a fixed size, with the square coming from the
 * screen or from the middle of the picture. While the screen is asked, Choice holds the pending
 * answer; its presence is what IsOpen reports. Choose empties it and so resumes the waiting
 * CropSquare.
 */
#include "platform/devices/ImageCropper.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace corvana {
namespace {

// The largest centred square: 1920 x 1080 gives side 1080 at x = (1920 - 1080) / 2 = 420, y = 0.
QRect MiddleSquare(QSize picture)
{
    const int side = std::min(picture.width(), picture.height());
    return {(picture.width() - side) / 2, (picture.height() - side) / 2, side, side};
}

struct ImageCropperState : QObject {
    ImageCropper::Outcome Outcome = ImageCropper::Outcome::Screen;
    QImage Picture;
    std::optional<TaskSource<QRect>> Choice;
    Callback<> OnOpenChanged;

    Task<QImage> CropSquare(QImage picture)
    {
        co_await Clock::Delay(0);
        if (Choice || picture.isNull() || Outcome == ImageCropper::Outcome::Cancelled)
            co_return QImage();

        QRect square = MiddleSquare(picture.size());
        if (Outcome == ImageCropper::Outcome::Screen)
            square = co_await Ask(picture);
        // Clips a choice that reaches past the edge, where copy() would fill in blank pixels. An
        // empty square stays empty and ends as a cancel.
        square &= picture.rect();
        if (square.isEmpty())
            co_return QImage();

        const QSize size(ImageCropper::ResultSide, ImageCropper::ResultSide);
        co_return picture.copy(square)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    }

    Task<QRect> Ask(const QImage& picture)
    {
        Picture = picture;
        // The task is taken before the listeners run, since one that calls Choose at once empties
        // Choice.
        const Task<QRect> choice = Choice.emplace().Result();
        OnOpenChanged();
        return choice;
    }
};

ImageCropperState& Cropper()
{
    return Platform::State<ImageCropperState>();
}

} // namespace

Task<QImage> ImageCropper::CropSquare(QImage picture)
{
    return Cropper().CropSquare(std::move(picture));
}

bool ImageCropper::IsOpen()
{
    return Cropper().Choice.has_value();
}

QImage ImageCropper::Picture()
{
    return Cropper().Picture;
}

void ImageCropper::Choose(QRect square)
{
    // Taking the source out first means listeners already see the cropper closed, and a second
    // Choose does nothing.
    if (const auto choice = std::exchange(Cropper().Choice, std::nullopt)) {
        Cropper().Picture = {};
        Cropper().OnOpenChanged();
        choice->Finish(square);
    }
}

Callback<>& ImageCropper::OnOpenChanged()
{
    return Cropper().OnOpenChanged;
}

void ImageCropper::SetOutcome(Outcome outcome)
{
    Cropper().Outcome = outcome;
}

} // namespace corvana
