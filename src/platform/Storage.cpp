/*
 * Maps names to paths and reads or writes whole files. Player files lie under the platform's root
 * if it has one, otherwise in the user's standard folders, while assets are found relative to the
 * executable. One routine does the writing and returns the reason for a failure; the other wraps
 * it and logs that reason.
 */
#include "platform/Storage.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace corvana {
namespace {

QString PlayerPath(QStandardPaths::StandardLocation location, const QString& kind, const QString& name)
{
    const QString root = Platform::Root();
    const QString base = root.isEmpty() ? QStandardPaths::writableLocation(location) : root + '/' + kind;
    // With the root /tmp/x, DataPath("save.dat") gives /tmp/x/data/corvana/save.dat. Cleaning also
    // drops the slash that an empty name leaves at the end.
    return QDir::cleanPath(base + "/corvana/" + name);
}

} // namespace

QString Storage::ConfigPath(const QString& name)
{
    return PlayerPath(QStandardPaths::GenericConfigLocation, "config", name);
}

QString Storage::DataPath(const QString& name)
{
    return PlayerPath(QStandardPaths::GenericDataLocation, "data", name);
}

QString Storage::CachePath(const QString& name)
{
    return PlayerPath(QStandardPaths::GenericCacheLocation, "cache", name);
}

QString Storage::AssetPath(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets/" + name);
}

bool Storage::Exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> Storage::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading broke off, so only this tells a partial file
    // from a whole one. An empty file is a success.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool Storage::Write(const QString& path, const QByteArray& bytes)
{
    const QString failure = WriteSilently(path, bytes);
    if (!failure.isEmpty())
        Log::Warning(failure);
    return failure.isEmpty();
}

QString Storage::WriteSilently(const QString& path, const QByteArray& bytes)
{
    // QSaveFile makes no folders. A failure here needs no check, as open() then fails too.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The bytes go to a temporary file, which the destructor discards unless commit() succeeds.
    QSaveFile file(path);
    // Left to itself, commit() overlooks a failed flush, and on a full disk puts the stump in the old file's place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return {};
    return QString("Cannot write %1: %2").arg(path, file.errorString());
}

bool Storage::Remove(const QString& path)
{
    return QFile::remove(path);
}

} // namespace corvana
