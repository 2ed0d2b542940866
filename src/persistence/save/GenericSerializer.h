#pragma once

#include "base/Log.h"
#include "base/Record.h"
#include "platform/BuildSettings.h"
#include "platform/SaveFile.h"

/// Keeps a record in the device's save file. A failure is a warning and goes no further.
namespace corvana::GenericSerializer {

/// Takes the record's JSON text, which the caller has made for the upload anyway, under its key, together with any
/// entry that must change with it: all are written, or none. It logs nothing, so that it can run off the main thread:
/// it gives back the warning for the caller to log, or an empty text.
inline QString SaveToFile(const SaveFile::Entries& entries)
{
    try {
        SaveFile::Save(entries, BuildSettings::SnapshotPassword);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// The entry as it was written; empty when there is none or it cannot be read.
inline QByteArray LoadBytesFromFile(const QString& key)
{
    try {
        return SaveFile::KeyExists(key) ? SaveFile::Load(key, BuildSettings::SnapshotPassword) : QByteArray();
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return {};
    }
}

template <class T>
std::optional<T> LoadFromFile(const QString& key)
{
    try {
        if (!SaveFile::KeyExists(key))
            return std::nullopt;
        std::optional<T> record = FromJsonText<T>(SaveFile::Load(key, BuildSettings::SnapshotPassword));
        if (!record)
            Log::Warning("The save file's entry " + key + " holds no readable record.");
        return record;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

} // namespace corvana::GenericSerializer
