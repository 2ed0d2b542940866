#pragma once

#include "base/Task.h"

#include <QObject>

#include <functional>

namespace corvana {

/// Asks a public web service, which is no part of the game server, to translate a text.
class GoogleTranslator : public QObject {
public:
    using Reply = std::function<void(bool success, const QString& translation)>;

    /// Where the service is, ending in a slash; a setting of the build.
    static QString ServiceUrl;

    /// The callback runs once, unless the translator is gone by then.
    Task<> TranslateText(QString sourceLanguage, QString targetLanguage, QString sourceText, Reply callback);
};

} // namespace corvana
