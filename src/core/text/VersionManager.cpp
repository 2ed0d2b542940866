/*
 * Reads the version and bundle code from a resource built into the program and keeps them in
 * static fields, which all users share.
 */
#include "core/text/VersionManager.h"

#include "base/Log.h"

#include <QFile>
#include <QStringList>

namespace corvana {

namespace {

QString VersionOfBuild()
{
    QFile file(":/GameAndBundleVersion");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

VersionManager::VersionManager()
{
    Read(VersionOfBuild());
}

void VersionManager::Initialize()
{
    Read(VersionOfBuild());
    if (Version.isEmpty()) {
        Log::Warning("The game version could not be read.");
        return;
    }
    Log::Info("Game Version: " + Version);
    Log::Info("Bundle Version Code: " + QString::number(Bundle));
}

void VersionManager::Read(const QString& text)
{
    const QStringList parts = text.split(u'\n');
    // An unreadable resource arrives as an empty text, which splits into one part, so the earlier
    // values stay. A line feed after the bundle code makes three parts and is refused too.
    if (parts.size() != 2)
        return;
    Version = parts[0];
    Bundle = parts[1].toInt();
}

} // namespace corvana
