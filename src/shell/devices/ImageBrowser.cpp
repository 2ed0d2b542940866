/*
 * Lists the subfolders and images of one folder and lets the player walk through them. Open()
 * either enters a folder or hands a file to the picker, and GoUp() goes through it as well.
 * Refresh() rebuilds the list after each move and whenever the picker opens or closes.
 */
#include "shell/devices/ImageBrowser.h"

#include "platform/devices/ImagePicker.h"
#include "shell/sound/SoundManager.h"

#include <QDir>
#include <QImageReader>
#include <QUrl>

namespace corvana {
namespace {

QVariantList FoldersAndImagesIn(const QString& folder)
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append("*." + format);
    // AllDirs exempts folders from the name patterns; with plain Dirs, a folder would need an
    // image extension to be listed.
    const QDir::Filters kinds = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable;

    QVariantList entries;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(patterns, kinds, QDir::DirsFirst | QDir::IgnoreCase)) {
        entries.append(QVariantMap{
            {"name", entry.fileName()}, {"url", QUrl::fromLocalFile(entry.filePath())}, {"isFolder", entry.isDir()}});
    }
    return entries;
}

} // namespace

ImageBrowser::ImageBrowser(QObject* parent) : QObject(parent)
{
    ImagePicker::OnOpenChanged().Add(this, [this] { Refresh(); });
}

bool ImageBrowser::IsShown() const
{
    return ImagePicker::IsOpen();
}

bool ImageBrowser::CanGoUp() const
{
    return !QDir(folder_).isRoot();
}

void ImageBrowser::Open(const QString& name)
{
    SoundManager::Play(SoundManager::Click);
    // From /a/b, the name ".." gives /a/b/.., which cleanPath() shortens to /a.
    const QString path = QDir::cleanPath(QDir(folder_).filePath(name));
    if (!QFileInfo(path).isDir()) {
        ImagePicker::Choose(path);
        return;
    }
    folder_ = path;
    Refresh();
}

void ImageBrowser::GoUp()
{
    if (CanGoUp())
        Open("..");
}

void ImageBrowser::Cancel()
{
    SoundManager::Play(SoundManager::Click);
    ImagePicker::Choose({});
}

void ImageBrowser::Refresh()
{
    // True at first, when folder_ is empty, and again if the folder has been deleted since the
    // last visit.
    if (!QFileInfo(folder_).isDir())
        folder_ = ImagePicker::PicturesFolder();
    // The folder is kept while the browser is closed, but its list is dropped.
    entries_ = IsShown() ? FoldersAndImagesIn(folder_) : QVariantList();
    emit changed();
}

} // namespace corvana
