#pragma once

#include "base/Task.h"
#include "persistence/save/SaveData.h"
#include "persistence/save/SaveDataResult.h"

#include <functional>

namespace corvana {

/// Does the work of one save and of one load for the save service.
class LoadGame : public QObject {
public:
    /// The stored setting that names the device's account.
    static constexpr char UserIdSetting[] = "userId";

    /// Writes the local snapshot, then uploads the same record. Does nothing before there is an account.
    /// Only the copy of the state is made at once; the game goes on while the copy is written out.
    Task<> SaveGameFile();
    static SaveData CreateSaveDataSnapshot();
    static QString SerializeSaveData(const SaveData& save);
    /// Gives back the warning to log, or an empty text; it logs nothing, so that it can run off the main thread.
    static QString SaveLocalSnapshot(const QString& json);

    /// Finds the save and applies it; `onLoad` runs only after that has succeeded.
    Task<bool> LoadGameData(std::function<void()> onLoad);
    /// The server's main copy, else its backup, else the local snapshot. Their ages are never compared.
    Task<std::optional<SaveData>> LoadGameFileAsync();
    Task<> LoadGameFileAsync(std::function<void(const std::optional<SaveData>&)> onLoadComplete);
    static std::optional<SaveData> DeserializeSave(const QString& text);
    static std::optional<SaveData> TryLoadLocalSnapshot(const QString& expectedAccountId);
    SaveDataResult::ResultEnum LastLoadStatus() const { return lastLoadStatus; }

    /// Makes the record the game's state. Without a record it logs why and changes nothing.
    bool ProcessLoadedSaveFile(const std::optional<SaveData>& save) const;

private:
    Task<std::optional<SaveData>> TryLoad(QString userId, bool useBackup);

    SaveDataResult::ResultEnum lastLoadStatus = SaveDataResult::ResultEnum::ERROR;
};

} // namespace corvana
