#pragma once

#include <QString>

namespace corvana {

/// Padded Base64 of a text's UTF-8 bytes.
class Base64 {
public:
    static QString Base64Encode(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }
    static QString Base64Decode(const QString& text)
    {
        return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
    }
};

} // namespace corvana
