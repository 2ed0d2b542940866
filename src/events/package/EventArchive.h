#pragma once

#include <QString>

/// Unpacks an event package, which comes from outside and may be hostile.
namespace corvana::EventArchive {

inline constexpr int MaxEntries = 256;
inline constexpr quint64 MaxBytes = 32 * 1024 * 1024;

/// Writes plain files only, and only inside `folder`. Throws ZipError; what was written before that stays.
void ExtractZipSafely(const QString& archivePath, const QString& folder);

} // namespace corvana::EventArchive
