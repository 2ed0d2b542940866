#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvana {

/// Where the game's files lie, and whole-file reading and writing.
class Storage {
public:
    /// The path of a file in the folder, or without a name the folder itself. Nothing is created.
    static QString ConfigPath(const QString& name = {});
    static QString DataPath(const QString& name = {});
    static QString CachePath(const QString& name = {});
    /// The pictures, sounds and fonts that come with the program: "fonts", "sounds/Click.wav".
    static QString AssetPath(const QString& name = {});

    static bool Exists(const QString& path);
    static std::optional<QByteArray> Read(const QString& path);
    /// Replaces the file atomically and makes its folder. A failure is logged and leaves the old file.
    static bool Write(const QString& path, const QByteArray& bytes);
    /// The same without a log line, for work off the main thread: why it failed, or an empty text.
    static QString WriteSilently(const QString& path, const QByteArray& bytes);
    static bool Remove(const QString& path);
};

} // namespace corvana
