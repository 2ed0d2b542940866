#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace corvana {

/// The key-value save file: named entries, each compressed and encrypted under a password.
class SaveFile {
public:
    static bool KeyExists(const QString& key);
    /// Replaces the entry, and the file atomically. Throws std::runtime_error when it cannot be written, and logs
    /// nothing, so that it may run off the main thread.
    static void Save(const QString& key, const QByteArray& value, const QString& password);
    using Entries = std::vector<std::pair<QString, QByteArray>>;
    /// The same for several entries in one write of the file: they change together or not at all.
    static void Save(const Entries& entries, const QString& password);
    /// Throws std::runtime_error when the entry is missing, damaged or under another password.
    static QByteArray Load(const QString& key, const QString& password);

    static QString FilePath();
};

} // namespace corvana
