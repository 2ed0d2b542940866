#pragma once

#include "base/Callback.h"

#include <QString>

namespace corvana {

/// The small services of the player's device.
class Device {
public:
    /// The two-letter code of the region, such as "PL"; "US" when the system names none.
    static QString RegionCode();
    static void SetRegionCode(const QString& code);

    static QString Clipboard();
    static void SetClipboard(const QString& text);

    /// Hands the address to the system. A "market://" link opens the store page that the build names,
    /// and is only logged when it names none.
    static void OpenUrl(const QString& url);
    /// A desktop has nothing to shake.
    static void Vibrate();

    /// While this has a listener, addresses go to it in place of the system.
    static Callback<QString>& OnOpenUrl();
    static Callback<>& OnVibrate();
};

} // namespace corvana
