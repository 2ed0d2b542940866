/*
 * Reads and sets a few things of the machine: region, clipboard, links and vibration. The region
 * code and both callbacks sit in one DeviceState that Platform holds, while the clipboard and
 * unclaimed links go straight to Qt.
 */
#include "platform/Device.h"

#include "base/Log.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace corvana {
namespace {

struct DeviceState {
    QString RegionCode = QLocale::territoryToCode(QLocale::system().territory());
    Callback<QString> OnOpenUrl;
    Callback<> OnVibrate;
};

DeviceState& ThisDevice()
{
    return Platform::State<DeviceState>();
}

} // namespace

QString Device::RegionCode()
{
    // Only the length is tested, on a code from SetRegionCode too: "PL" is returned as it is, an
    // empty or three-letter code reads as "US".
    return ThisDevice().RegionCode.size() == 2 ? ThisDevice().RegionCode : "US";
}

void Device::SetRegionCode(const QString& code)
{
    ThisDevice().RegionCode = code;
}

QString Device::Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

void Device::SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void Device::OpenUrl(const QString& url)
{
    if (OnOpenUrl()) {
        OnOpenUrl()(url);
        return;
    }
    const QString address = url.startsWith("market://") ? QString(BuildSettings::StoreUrl) : url;
    if (address.isEmpty())
        Log::Info("No store page is set for " + url);
    else if (!QDesktopServices::openUrl(QUrl(address)))
        Log::Warning("The system cannot open " + address);
}

void Device::Vibrate()
{
    OnVibrate()();
}

Callback<QString>& Device::OnOpenUrl()
{
    return ThisDevice().OnOpenUrl;
}

Callback<>& Device::OnVibrate()
{
    return ThisDevice().OnVibrate;
}

} // namespace corvana
