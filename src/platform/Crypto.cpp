/*
 * Encrypts and decrypts byte arrays with OpenSSL's AES-256 in CBC mode, and supplies SHA-256
 * hashes and random bytes. Encrypt and Decrypt both go through RunCipher and differ only in the
 * direction they pass.
 */
#include "platform/Crypto.h"

#include <QCryptographicHash>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace corvana {
namespace {

// The values are those that EVP_CipherInit_ex expects for its direction.
enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

const unsigned char* RawBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray RunCipher(CipherDirection direction, const QByteArray& input, const QByteArray& key, const QByteArray& iv)
{
    // OpenSSL gets bare pointers and reads a fixed number of bytes, so a shorter key or IV would
    // be read past its end.
    if (key.size() != Crypto::KeySize || iv.size() != Crypto::IvSize)
        throw CryptoError("The key or the IV has the wrong size.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 20 bytes become
    // 32, and 16 also become 32.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails, including a context that could not be created.
    const bool done = cipher &&
                      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, RawBytes(key), RawBytes(iv),
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(cipher.get(), target, &body, RawBytes(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), target + body, &tail);
    if (!done) {
        // TLS shares the thread's error queue and would take this failure for its own.
        ERR_clear_error();
        throw CryptoError("The padding is invalid: the key is wrong or the data is damaged.");
    }
    // For 20 bytes to encrypt, body and tail are 16 each, and the buffer of 36 shrinks to 32.
    output.truncate(body + tail);
    return output;
}

} // namespace

QByteArray Crypto::Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray Crypto::RandomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // Only a result of 1 means success; on any other, the unfilled array is never returned.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw CryptoError("The system has no random bytes to give.");
    return bytes;
}

QByteArray Crypto::Encrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    return RunCipher(CipherDirection::Encrypt, plain, key, iv);
}

QByteArray Crypto::Decrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv)
{
    return RunCipher(CipherDirection::Decrypt, cipher, key, iv);
}

} // namespace corvana
