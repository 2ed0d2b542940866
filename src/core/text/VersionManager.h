#pragma once

#include <QString>

namespace corvana {

/// Knows the version and the bundle code of this build, from the moment it is created.
class VersionManager {
public:
    static inline QString Version = QStringLiteral("NONE");
    static inline int Bundle = 0;

    VersionManager();

    /// Reads the build's version again and logs it.
    static void Initialize();
    /// Takes the version, a line feed and the bundle code; any other text changes nothing.
    static void Read(const QString& text);
};

} // namespace corvana
