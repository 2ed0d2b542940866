/*
 * Builds a ZIP archive in memory, collecting local headers with their data in one buffer and
 * directory records in another, then joining both before the end record.
 */
#include "support/Zip.h"

#include "platform/GZip.h"

#include <QDataStream>
#include <QIODevice>

namespace corvana {

QByteArray Zip(const std::vector<ZipEntry>& entries)
{
    const auto numbers = [](auto... values) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        (stream << ... << values);
        return bytes;
    };
    QByteArray files;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        // A GZip stream is ten bytes of header, the deflated data, the checksum and the size.
        const QByteArray gzip = GZip::Compress(entry.content);
        const QByteArray deflated = gzip.sliced(10).chopped(8);
        // Both headers share these fields. The checksum is copied as it stands, since GZip and ZIP
        // store the same little-endian CRC-32. A declaredSize changes only the stated unpacked
        // size, not the data.
        const QByteArray facts = numbers(quint16(20), quint16(0), quint16(8), quint32(0)) + gzip.last(8).first(4) +
                                 numbers(quint32(deflated.size()), entry.declaredSize.value_or(entry.content.size()),
                                         quint16(entry.path.size()), quint16(0));
        // The size of files is the offset of this entry's local header, so it must be read before
        // the entry is appended.
        directory +=
            "PK\1\2" + numbers(quint16(20)) + facts + QByteArray(10, 0) + numbers(quint32(files.size())) + entry.path;
        files += "PK\3\4" + facts + entry.path + deflated;
    }
    const auto count = quint16(entries.size());
    return files + directory + "PK\5\6" +
           numbers(quint32(0), count, count, quint32(directory.size()), quint32(files.size()), quint16(0));
}

} // namespace corvana
