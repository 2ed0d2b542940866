/*
 * Keeps one CBOR map on disk, from entry name to a random IV followed by the compressed and then
 * encrypted value. Saving reads the whole map, replaces the given entries and writes everything
 * back, so saves must run one after another. Loading undoes the same steps in reverse.
 */
#include "platform/SaveFile.h"

#include "platform/Crypto.h"
#include "platform/GZip.h"
#include "platform/Storage.h"

#include <QCborMap>
#include <QCborValue>

namespace corvana {
namespace {

constexpr qsizetype MaxEntryBytes = 64 * 1024 * 1024;

/// A damaged file reads as an empty one, so that the next save can mend it.
QCborMap ReadEntries()
{
    QCborParserError problem;
    // A missing file gives empty bytes, which do not parse, so it also ends as an empty map.
    const QCborValue file = QCborValue::fromCbor(Storage::Read(SaveFile::FilePath()).value_or(QByteArray()), &problem);
    return problem.error == QCborError::NoError ? file.toMap() : QCborMap();
}

} // namespace

bool SaveFile::KeyExists(const QString& key)
{
    return ReadEntries().contains(key);
}

void SaveFile::Save(const QString& key, const QByteArray& value, const QString& password)
{
    Save(Entries{{key, value}}, password);
}

void SaveFile::Save(const Entries& entries, const QString& password)
{
    QCborMap file = ReadEntries();
    for (const auto& [key, value] : entries) {
        // A fresh IV for each entry, stored in front because Load() needs the same one.
        const QByteArray iv = Crypto::RandomBytes(Crypto::IvSize);
        // Compression has to come first, since encrypted bytes hardly shrink.
        const QByteArray packed = GZip::Compress(value, GZip::Aim::Fast);
        file.insert(key, iv + Crypto::Encrypt(packed, Crypto::Sha256(password.toUtf8()), iv));
    }
    if (const QString failure = Storage::WriteSilently(FilePath(), file.toCborValue().toCbor()); !failure.isEmpty())
        throw std::runtime_error(("The save file cannot be written. " + failure).toStdString());
}

QByteArray SaveFile::Load(const QString& key, const QString& password)
{
    const QByteArray sealed = ReadEntries().value(key).toByteArray();
    // A missing key gives empty bytes here, and anything no longer than the IV has no encrypted
    // part.
    if (sealed.size() <= Crypto::IvSize)
        throw std::runtime_error("The save file has no such entry.");
    const QByteArray packed =
        Crypto::Decrypt(sealed.mid(Crypto::IvSize), Crypto::Sha256(password.toUtf8()), sealed.left(Crypto::IvSize));
    return GZip::Decompress(packed, MaxEntryBytes);
}

QString SaveFile::FilePath()
{
    return Storage::DataPath("save.dat");
}

} // namespace corvana
