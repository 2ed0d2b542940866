#pragma once

#include "base/Task.h"
#include "persistence/save/SaveDataResult.h"

#include <functional>

namespace corvana {

/// Carries the save record's text to the game server and back, in its envelope and with up to three attempts.
class SaveToServer {
public:
    static constexpr qsizetype MaxUploadBytes = 51'200;

    /// OK when the server has confirmed the save, otherwise ERROR.
    static Task<SaveDataResult::ResultEnum> SendAsync(QString data, QString user);
    static Task<SaveDataResult> DownloadFileAsync(QString userID, bool backup);
    static Task<> DownloadFile(std::function<void(const SaveDataResult&)> callback, QString userID, bool backup);
};

} // namespace corvana
