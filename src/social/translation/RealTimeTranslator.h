#pragma once

#include "base/Task.h"

#include <QObject>

#include <functional>

namespace corvana {

/// A client of the cloud translation interface, which needs a key. The chat uses GoogleTranslator instead.
class RealTimeTranslator : public QObject {
public:
    /// `respond` gets the reply's body as it is, and does not run after a failure.
    Task<> TranslateMessage(QString message, QString targetLanguage, std::function<void(const QString&)> respond);
};

} // namespace corvana
