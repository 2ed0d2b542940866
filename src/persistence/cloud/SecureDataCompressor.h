#pragma once

#include <QByteArray>
#include <QString>

namespace corvana {

/// The envelope of an uploaded save: a random IV, then the GZip of the text under AES-256-CBC.
class SecureDataCompressor {
public:
    static constexpr qsizetype MaxEncryptedBytes = 1'048'576;
    static constexpr qsizetype MaxDecompressedBytes = 2'097'152;

    static QByteArray CompressAndEncrypt(const QString& input, const QString& password);
    /// Throws std::runtime_error for an envelope that is too short, too large, damaged or under another password.
    static QString DecryptAndDecompress(const QByteArray& input, const QString& password);

private:
    static QByteArray DeriveKeyFromPassword(const QString& password);
};

} // namespace corvana
