/*
 * Seals text by compressing, then encrypting, and opens it in the reverse order. Both directions
 * derive the same key from the password, and the IV travels in front of the ciphertext.
 */
#include "persistence/cloud/SecureDataCompressor.h"

#include "platform/Crypto.h"
#include "platform/GZip.h"

namespace corvana {

QByteArray SecureDataCompressor::CompressAndEncrypt(const QString& input, const QString& password)
{
    // Fresh for each envelope, so the same save sealed twice gives different bytes.
    const QByteArray iv = Crypto::RandomBytes(Crypto::IvSize);
    return iv + Crypto::Encrypt(GZip::Compress(input.toUtf8()), DeriveKeyFromPassword(password), iv);
}

QString SecureDataCompressor::DecryptAndDecompress(const QByteArray& input, const QString& password)
{
    // An input of exactly IvSize bytes holds an IV and no ciphertext, hence "<=".
    if (input.size() <= Crypto::IvSize)
        throw std::runtime_error("Encrypted payload is empty or too short.");
    if (input.size() > MaxEncryptedBytes)
        throw std::runtime_error("Encrypted payload exceeds the allowed size.");

    const QByteArray compressed =
        Crypto::Decrypt(input.mid(Crypto::IvSize), DeriveKeyFromPassword(password), input.left(Crypto::IvSize));
    // The cap is separate from the input's, because a small compressed input can unpack to a very
    // large one.
    return QString::fromUtf8(GZip::Decompress(compressed, MaxDecompressedBytes));
}

QByteArray SecureDataCompressor::DeriveKeyFromPassword(const QString& password)
{
    // SHA-256 gives 32 bytes, the key length of AES-256. Another derivation would make existing
    // envelopes unreadable.
    return Crypto::Sha256(password.toUtf8());
}

} // namespace corvana
