/*
 * Reads a zip file through libzip: the handle opened in the constructor serves the later calls,
 * entries are addressed by an index from 0 to Count() - 1, and a failing libzip call becomes a
 * ZipError.
 */
#include "platform/ZipArchive.h"

#include <QFile>

#include <zip.h>

namespace corvana {

// zip_discard closes the handle without writing anything back.
ZipArchive::ZipArchive(const QString& path)
    : archive_(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), &zip_discard)
{
    if (!archive_)
        throw ZipError("The file is no readable zip archive.");
}

qint64 ZipArchive::Count() const
{
    return zip_get_num_entries(archive_.get(), 0);
}

ZipArchive::Entry ZipArchive::At(qint64 index) const
{
    zip_stat_t facts;
    if (zip_stat_index(archive_.get(), index, 0, &facts) != 0)
        throw ZipError(zip_strerror(archive_.get()));
    return {QString::fromUtf8(facts.name), facts.size};
}

void ZipArchive::Read(qint64 index, const std::function<void(const QByteArray&)>& take) const
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), index, 0),
                                                                 &zip_fclose);
    if (!file)
        throw ZipError(zip_strerror(archive_.get()));

    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    // Zero ends the loop, while a negative length enters it and throws. An entry of 150,000 bytes
    // can arrive as 65,536, 65,536 and 18,928.
    while (const zip_int64_t length = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (length < 0)
            throw ZipError(zip_file_strerror(file.get()));
        take(buffer.first(length));
    }
}

} // namespace corvana
