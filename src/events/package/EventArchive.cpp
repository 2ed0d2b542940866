/*
 * Unpacks a zip archive into a folder under limits on entry count, total size and destination.
 * ExtractZipSafely checks each entry before writing it, and ExtractFile counts the unpacked bytes
 * as they arrive. Any breach ends the run with ZipError.
 */
#include "events/package/EventArchive.h"

#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>

namespace corvana::EventArchive {

namespace {

/// Counts bytes against the limit.
class ByteBudget {
public:
    void Take(quint64 bytes)
    {
        // Compared before subtracting, as the unsigned left_ would wrap below zero. After
        // 30,000,000 of the 33,554,432 bytes, a piece of 4,000,000 throws.
        if (bytes > left_)
            throw ZipError("Event archive is too large after extraction.");
        left_ -= bytes;
    }

private:
    quint64 left_ = MaxBytes;
};

void MakeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw ZipError("Cannot create " + path.toStdString());
}

QString DestinationOf(const ZipArchive::Entry& entry, const QDir& root)
{
    const QString destination = QDir::cleanPath(root.absoluteFilePath(entry.Path));
    const QString compared = entry.IsFolder() ? destination + '/' : destination;
    // The slash keeps out siblings with the same beginning: for the root /d/EventData, the entry
    // ../EventData2/x becomes /d/EventData2/x and is refused.
    if (!compared.startsWith(root.absolutePath() + '/'))
        throw ZipError("Unsafe path in event archive.");
    return destination;
}

void ExtractFile(const ZipArchive& archive, qint64 index, const QString& destination, ByteBudget& written)
{
    // The archive may list a file without an entry for its folder.
    MakeFolder(QFileInfo(destination).path());
    QFile file(destination);
    const auto check = [&file](bool succeeded) {
        if (!succeeded)
            throw ZipError(file.errorString().toStdString());
    };
    // Unbuffered, so that a failed write shows in the count below and not at a later flush.
    check(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    archive.Read(index, [&](const QByteArray& piece) {
        // Charged before the write, so the piece that breaks the limit never reaches the disk.
        written.Take(piece.size());
        check(file.write(piece) == piece.size());
    });
}

} // namespace

void ExtractZipSafely(const QString& archivePath, const QString& folder)
{
    MakeFolder(folder);
    const QDir root(folder);
    const ZipArchive archive(archivePath);
    // The declared sizes refuse an honest archive early; one that lies is stopped by the bytes that it yields.
    ByteBudget declared;
    ByteBudget written;
    for (qint64 index = 0; index < archive.Count(); ++index) {
        // Folders count too; the 257th entry throws.
        if (index >= MaxEntries)
            throw ZipError("Event archive contains too many files.");
        const ZipArchive::Entry entry = archive.At(index);
        declared.Take(entry.DeclaredSize);
        const QString destination = DestinationOf(entry, root);
        if (entry.IsFolder())
            MakeFolder(destination);
        else
            ExtractFile(archive, index, destination, written);
    }
}

} // namespace corvana::EventArchive
