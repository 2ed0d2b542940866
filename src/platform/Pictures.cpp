#include "platform/Pictures.h"

#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QBuffer>
#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace corvana {
namespace {

constexpr qint64 MaxDecodedPixels = 64'000'000;
/// Views keep what they have painted, so a file is only needed again for another size or colour.
constexpr qsizetype RecentBytes = 6 * 1024 * 1024;
/// A file of more pixels than this takes longer to read than a frame can spare.
constexpr qint64 QuickPixels = 512 * 512;
const char* const AddedPictureSet = "added/";

struct PicturesState {
    // One file at a time: more readers would only take turns with the game on a small machine.
    PicturesState() { Readers.setMaxThreadCount(1); }

    QCache<QString, QImage> Recent{RecentBytes};
    QHash<QString, QImage> Added;
    QHash<QString, bool> Slow;
    Callback<QString> OnMissing;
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

} // namespace

QImage Pictures::Get(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const auto added = Gallery().Added.constFind(name); added != Gallery().Added.cend())
        return *added;
    if (const QImage* recent = Gallery().Recent.object(name))
        return *recent;

    const QImage image = Read(PictureFile(name));
    if (image.isNull()) {
        OnMissing()(name);
        return {};
    }
    if (image.sizeInBytes() < RecentBytes / 2)
        Gallery().Recent.insert(name, new QImage(image), image.sizeInBytes());
    return image;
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
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> image = promise->future();
    promise->start();
    Gallery().Readers.start([promise, file = PictureFile(name)] {
        promise->addResult(Read(file));
        promise->finish();
    });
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
