#pragma once

#include <QByteArray>

#include <stdexcept>

namespace corvana {

class GZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GZipLimitError : public GZipError {
public:
    GZipLimitError() : GZipError("Decompressed payload exceeds the allowed size.") {}
};

/// GZip streams (RFC 1952) at the default level.
class GZip {
public:
    enum class Aim { Small, Fast };

    static QByteArray Compress(const QByteArray& bytes, Aim aim = Aim::Small);
    /// Throws GZipLimitError as soon as the output passes `maxBytes`, and GZipError for a damaged stream.
    static QByteArray Decompress(const QByteArray& packed, qsizetype maxBytes);
};

} // namespace corvana
