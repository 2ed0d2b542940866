/*
 * Stores settings as key=value lines through a QSettings object with a file format of its own,
 * held in the platform's state. Numbers pass as text through the string methods. Changes end in
 * FlushSettings(), which makes QSettings write at once and logs a refusal; the caller is not told.
 */
#include "platform/Settings.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QFileDevice>
#include <QSettings>
#include <QUrl>

namespace corvana {
namespace {

bool ReadSettingLines(QIODevice& file, QSettings::SettingsMap& settings)
{
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Both halves are percent-encoded in the file, so an equals sign or line break inside them
        // never splits a line: the key a=b is stored as a%3Db. A line without exactly two halves
        // is skipped.
        if (const QByteArrayList pair = line.trimmed().split('='); pair.size() == 2)
            settings.insert(QUrl::fromPercentEncoding(pair[0]), QUrl::fromPercentEncoding(pair[1]));
    }
    // True even after skipped lines, since false would make QSettings treat the whole file as
    // malformed.
    return true;
}

bool WriteSettingLines(QIODevice& file, const QSettings::SettingsMap& settings)
{
    QByteArray lines;
    for (const auto& [key, value] : settings.asKeyValueRange())
        lines += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value.toString()) + '\n';
    // The cast is needed because QIODevice has no flush(), and it relies on QSettings handing over
    // a file.
    return file.write(lines) == lines.size() && static_cast<QFileDevice&>(file).flush();
}

/// Qt's own INI writer overlooks a failed flush: on a full disk it would replace the file, account id and all, by a
/// stump.
QSettings::Format SettingLines()
{
    // Registered once per process, because Qt has room for only a few custom formats and each new
    // Platform makes its settings state afresh.
    static const QSettings::Format format = QSettings::registerFormat("conf", ReadSettingLines, WriteSettingLines);
    return format;
}

struct SettingsState {
    QSettings File{Settings::FilePath(), SettingLines()};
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
    // An absent key gives an empty text, which is no number, so it takes the fallback just as
    // 12abc or a value beyond int does.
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
