#pragma once

#include <QByteArray>

#include <stdexcept>

namespace corvana {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The cryptographic primitives. Failures are thrown as CryptoError.
class Crypto {
public:
    static constexpr int KeySize = 32;
    static constexpr int IvSize = 16;

    static QByteArray Sha256(const QByteArray& bytes);
    static QByteArray RandomBytes(int count);
    /// AES-256 in CBC mode with PKCS#7 padding.
    static QByteArray Encrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
    static QByteArray Decrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);
};

} // namespace corvana
