#include "platform/Pictures.h"

#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QBuffer>
#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <optional>

namespace corvana {
namespace {

constexpr qint64 MaxDecodedPixels = 64'000'000;
/// Views keep what they have painted, so a file is only needed again for another size or colour.
constexpr qsizetype RecentBytes = 6 * 1024 * 1024;
/// A file of more pixels than this takes longer to read than a frame can spare.
constexpr qint64 QuickPixels = 512 * 512;
const char* const AddedPictureSet = "added/";

struct PicturesState {
    // Half of the cores, and one file at a time on a small machine, where more readers would only take turns with the
    // game.
    PicturesState() { Readers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2)); }

    QCache<QString, QImage> Recent{RecentBytes};
    QHash<QString, QImage> Added;
    QHash<QString, bool> Slow;
    QHash<QString, QFuture<QImage>> Reading;
    Callback<QString> OnMissing;
    /// Brings what was read back to the main thread.
    QObject Keeper;
    // Qt shares the work of its own scaling out to the global pool, which must never wait behind a file.
    QThreadPool Readers;
};

PicturesState& Gallery()
{
    return Platform::State<PicturesState>();
}

QString PictureFile(const QString& name)
{
    return name.contains("..") ? QString() : Storage::AssetPath("pictures/" + name + ".png");
}

/// The renderer shares the pixels of these two formats and would copy any other.
QImage ReadyToDraw(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage Read(const QString& file)
{
    QImage image(file, "PNG");
    return image.isNull() ? image : ReadyToDraw(std::move(image));
}

void Keep(const QString& name, const QImage& image)
{
    if (image.sizeInBytes() < RecentBytes / 2)
        Gallery().Recent.insert(name, new QImage(image), image.sizeInBytes());
}

/// A file that a worker has read, or is reading unless it has to be read already, becomes Get()'s own. The picture is
/// there as soon as the worker has handed it over, a moment before the worker calls its reading finished.
std::optional<QImage> TakeRead(const QString& name, bool ready = false)
{
    const auto reading = Gallery().Reading.constFind(name);
    if (reading == Gallery().Reading.cend() || (ready && !reading->isResultReadyAt(0)))
        return std::nullopt;
    const QImage image = reading->result();
    Gallery().Reading.erase(reading);
    if (!image.isNull())
        Keep(name, image);
    return image;
}

} // namespace

QImage Pictures::Get(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const auto added = Gallery().Added.constFind(name); added != Gallery().Added.cend())
        return *added;
    if (const QImage* recent = Gallery().Recent.object(name))
        return *recent;

    const std::optional<QImage> read = TakeRead(name);
    const QImage image = read ? *read : Read(PictureFile(name));
    if (image.isNull()) {
        OnMissing()(name);
        return {};
    }
    Keep(name, image);
    return image;
}

bool Pictures::IsAtHand(const QString& name)
{
    PicturesState& gallery = Gallery();
    if (name.isEmpty() || gallery.Added.contains(name) || gallery.Recent.contains(name))
        return true;
    return TakeRead(name, true).has_value();
}

bool Pictures::Exists(const QString& name)
{
    return Gallery().Added.contains(name) || Gallery().Recent.contains(name) || Storage::Exists(PictureFile(name));
}

bool Pictures::Require(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (Exists(name))
        return true;
    OnMissing()(name);
    return false;
}

bool Pictures::IsSlow(const QString& name)
{
    PicturesState& gallery = Gallery();
    if (name.isEmpty() || gallery.Added.contains(name) || gallery.Recent.contains(name))
        return false;
    auto known = gallery.Slow.find(name);
    if (known == gallery.Slow.end()) {
        // The reader looks only at the file's header.
        const QSize size = QImageReader(PictureFile(name), "PNG").size();
        known = gallery.Slow.insert(name, static_cast<qint64>(size.width()) * size.height() > QuickPixels);
    }
    return *known;
}

QFuture<QImage> Pictures::GetLater(const QString& name)
{
    PicturesState& gallery = Gallery();
    if (const auto reading = gallery.Reading.constFind(name); reading != gallery.Reading.cend())
        return *reading;
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> image = promise->future();
    promise->start();
    gallery.Readers.start([promise, file = PictureFile(name)] {
        promise->addResult(Read(file));
        promise->finish();
    });
    gallery.Reading.insert(name, image);
    // Another reading of the name may have started meanwhile, if the picture was too large to keep.
    image.then(&gallery.Keeper, [name](const QImage&) { TakeRead(name, true); });
    return image;
}

QString Pictures::Add(const QImage& image)
{
    if (image.isNull())
        return {};
    // Counted for the whole process, like the views' own picture cache.
    static quint64 added = 0;
    const QString name = AddedPictureSet + QString::number(++added);
    Gallery().Added.insert(name, ReadyToDraw(image));
    return name;
}

void Pictures::Remove(const QString& name)
{
    Gallery().Added.remove(name);
}

QImage Pictures::Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (static_cast<qint64>(size.width()) * size.height() > MaxDecodedPixels)
        return {};
    return reader.read();
}

QByteArray Pictures::EncodeJpeg(const QImage& image, int quality)
{
    QBuffer buffer;
    image.save(&buffer, "JPEG", quality);
    return buffer.data();
}

QImage Pictures::ScaleDown(const QImage& image, int largestSide)
{
    if (image.width() <= largestSide && image.height() <= largestSide)
        return image;
    const QSize size = image.size().scaled(largestSide, largestSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Callback<QString>& Pictures::OnMissing()
{
    return Gallery().OnMissing;
}

} // namespace corvana
