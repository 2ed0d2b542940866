#pragma once

#include <QString>

/// Lines for developers; the player never sees them. They go to Qt's logging category "corvana".
namespace corvana::Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

} // namespace corvana::Log
