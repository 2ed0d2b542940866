#pragma once

#include <QString>

namespace corvana {

/// How a transfer of the save ended.
struct SaveDataResult {
    enum class ResultEnum { OK, NOTFOUND, ERROR, CORRUPTED };

    /// The save record's JSON text when the status is OK, otherwise a reason.
    QString Data;
    ResultEnum Status = ResultEnum::OK;
};

inline QString NameOf(SaveDataResult::ResultEnum status)
{
    constexpr const char* Names[] = {"OK", "NOTFOUND", "ERROR", "CORRUPTED"};
    return Names[static_cast<int>(status)];
}

} // namespace corvana
