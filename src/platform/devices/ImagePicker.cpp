/*
 * Asks for a picture file and loads the chosen one within limits of size and format. Pick answers
 * from a preset path if there is one; otherwise it opens a pending Choice, tells the listeners,
 * and waits for Choose to finish it. Load is a separate step that takes the path.
 */
#include "platform/devices/ImagePicker.h"

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QDir>
#include <QStandardPaths>

namespace corvana {
namespace {

// 134,217,728 bytes; a file of exactly this size is still loaded.
constexpr qint64 MaxPickedFileBytes = 128 * 1024 * 1024;

struct ImagePickerState : QObject {
    bool Permission = true;
    // No value means that the chooser is used, while an empty path is a preset cancel.
    std::optional<QString> NextPick;
    std::optional<TaskSource<QString>> Choice;
    Callback<> OnOpenChanged;

    Task<bool> RequestPermission()
    {
        co_await Clock::Delay(0);
        co_return Permission;
    }

    Task<QString> AnswerLater(QString path)
    {
        co_await Clock::Delay(0);
        co_return path;
    }
};

ImagePickerState& Picker()
{
    return Platform::State<ImagePickerState>();
}

} // namespace

Task<bool> ImagePicker::RequestPermission()
{
    return Picker().RequestPermission();
}

Task<QString> ImagePicker::Pick()
{
    // An open chooser keeps its own answer; the second caller gets an empty path, and a preset
    // pick is not used up.
    if (IsOpen())
        return Picker().AnswerLater({});
    // The exchange clears the preset, so it answers a single call.
    if (const auto path = std::exchange(Picker().NextPick, std::nullopt))
        return Picker().AnswerLater(*path);

    const Task<QString> choice = Picker().Choice.emplace().Result();
    Picker().OnOpenChanged();
    return choice;
}

QImage ImagePicker::Load(const QString& path, int largestSide)
{
    // The size is checked before the read, so that an oversized file is never brought into memory.
    if (!Storage::Exists(path) || QFileInfo(path).size() > MaxPickedFileBytes)
        return {};
    const QImage image = Pictures::Decode(Storage::Read(path).value_or(QByteArray()));
    return Pictures::ScaleDown(image, largestSide).convertToFormat(QImage::Format_RGB888);
}

bool ImagePicker::IsOpen()
{
    return Picker().Choice.has_value();
}

QString ImagePicker::PicturesFolder()
{
    const QString root = Platform::Root();
    const QString pictures =
        root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : root + "/Pictures";
    // A folder that does not exist would leave the chooser nowhere to start, hence the home
    // folder.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void ImagePicker::Choose(const QString& path)
{
    // Choice is emptied before the listeners run, so IsOpen is already false for them.
    if (const auto choice = std::exchange(Picker().Choice, std::nullopt)) {
        Picker().OnOpenChanged();
        choice->Finish(path);
    }
}

Callback<>& ImagePicker::OnOpenChanged()
{
    return Picker().OnOpenChanged;
}

void ImagePicker::SetPermission(bool granted)
{
    Picker().Permission = granted;
}

void ImagePicker::SetNextPick(const QString& path)
{
    Picker().NextPick = path;
}

} // namespace corvana
