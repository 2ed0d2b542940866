#pragma once

#include <QString>

/// The encodings that hide a request's payload from a glance. They are no ciphers. Game and server share them.
namespace corvana::Scrambler {

/// Combines each UTF-16 unit with the repeating key by exclusive-or. Applied twice, it gives the text back.
inline QString Xor(QString text, const QString& key)
{
    for (qsizetype i = 0; i < text.size() && !key.isEmpty(); ++i)
        text[i] = QChar(text[i].unicode() ^ key[i % key.size()].unicode());
    return text;
}

/// Exchanges UTF-16 units 0 and 1, 2 and 3, and so on. Applied twice, it gives the text back.
inline QString SwapPairs(QString text)
{
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

/// Like SwapPairs, but an emoji moves as a whole. The text must hold no unpaired surrogate.
inline QString SwapCodePoints(const QString& text)
{
    std::u32string points = text.toStdU32String();
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        std::swap(points[i], points[i + 1]);
    return QString::fromStdU32String(points);
}

inline QString ToBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

inline QString FromBase64(const QString& encoded)
{
    // Given a byte array in place of a view, Qt would stop at the first zero byte.
    const QByteArray bytes = QByteArray::fromBase64(encoded.toLatin1());
    return QString::fromUtf8(QByteArrayView(bytes));
}

} // namespace corvana::Scrambler
