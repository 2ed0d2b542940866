#pragma once

#include "base/Callback.h"

#include <QString>
#include <QStringList>

namespace corvana {

/// The phrase tables and the current language, which is kept between runs.
class Phrases {
public:
    static QString CurrentLanguage();
    /// An unknown name changes nothing.
    static void SetCurrentLanguage(const QString& language);

    /// The phrase in the current language. A key without one gives a null text and raises OnMissing,
    /// unless it is empty.
    static QString Get(const QString& key);
    /// Never raises OnMissing.
    static bool Has(const QString& key);

    static Callback<>& OnChanged();
    static Callback<QString>& OnMissing();
};

} // namespace corvana
