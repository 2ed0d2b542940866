#pragma once

#include <QString>

namespace corvana {

/// The player's stored settings. Every change is on disk when the call returns, the file replaced atomically.
class Settings {
public:
    static bool HasKey(const QString& key);
    static QString GetString(const QString& key, const QString& fallback = {});
    static int GetInt(const QString& key, int fallback = 0);
    static void SetString(const QString& key, const QString& value);
    static void SetInt(const QString& key, int value);
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    static QString FilePath();
};

} // namespace corvana
