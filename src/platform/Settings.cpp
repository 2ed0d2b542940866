#include "platform/Settings.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QSettings>

namespace corvana {
namespace {

struct SettingsState {
    QSettings File{Settings::FilePath(), QSettings::IniFormat};
};

QSettings& StoredSettings()
{
    return Platform::State<SettingsState>().File;
}

void FlushSettings()
{
    StoredSettings().sync();
    if (StoredSettings().status() == QSettings::AccessError)
        Log::Error("Cannot write the settings to " + Settings::FilePath());
}

} // namespace

bool Settings::HasKey(const QString& key)
{
    return StoredSettings().contains(key);
}

QString Settings::GetString(const QString& key, const QString& fallback)
{
    return StoredSettings().value(key, fallback).toString();
}

int Settings::GetInt(const QString& key, int fallback)
{
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void Settings::SetString(const QString& key, const QString& value)
{
    StoredSettings().setValue(key, value);
    FlushSettings();
}

void Settings::SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

void Settings::DeleteKey(const QString& key)
{
    StoredSettings().remove(key);
    FlushSettings();
}

void Settings::DeleteAll()
{
    StoredSettings().clear();
    FlushSettings();
}

QString Settings::FilePath()
{
    return Storage::ConfigPath("corvana.conf");
}

} // namespace corvana
