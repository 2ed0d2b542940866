/*
 * The three functions differ only in severity; noquote() prints each line without the quotes and
 * escapes QDebug puts around a QString.
 */
#include "base/Log.h"

#include <QLoggingCategory>

namespace corvana::Log {

namespace {
Q_LOGGING_CATEGORY(category, "corvana")
}

void Info(const QString& line)
{
    qCInfo(category).noquote() << line;
}

void Warning(const QString& line)
{
    qCWarning(category).noquote() << line;
}

void Error(const QString& line)
{
    qCCritical(category).noquote() << line;
}

} // namespace corvana::Log
