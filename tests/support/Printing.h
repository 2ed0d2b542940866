/*
 * Makes GoogleTest show QString and QByteArray values as quoted text, with a null QString as a
 * bare null to tell it from an empty one.
 */
#pragma once

#include <QString>

#include <ostream>

// GoogleTest would print these as lists of characters.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toStdString();
}
