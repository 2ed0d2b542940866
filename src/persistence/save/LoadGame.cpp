#include "persistence/save/LoadGame.h"

#include "base/Log.h"
#include "persistence/cloud/SaveToServer.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GenericSerializer.h"
#include "persistence/save/SaveState.h"
#include "platform/Elsewhere.h"
#include "platform/Settings.h"
#include "social/ranking/RankingSender.h"

namespace corvana {

namespace {

using LoadStatus = SaveDataResult::ResultEnum;

constexpr char SnapshotKey[] = "snapshot";

/// What the save's own thread gives back: the record's text, once the local snapshot holds it.
struct Written {
    QString json;
    QString snapshotWarning;
};

} // namespace

Task<> LoadGame::SaveGameFile()
{
    if (GameData.userID.isEmpty()) {
        Log::Warning("GameData.AccountId jest pusty lub null!");
        co_return;
    }

    SaveData save = CreateSaveDataSnapshot();
    const QString account = save.AccountId;
    const Task<Written> writing = Elsewhere::Run([save = std::move(save)] {
        Written written{SerializeSaveData(save)};
        written.snapshotWarning = SaveLocalSnapshot(written.json);
        return written;
    });
    const Written written = co_await writing;
    if (!written.snapshotWarning.isEmpty())
        Log::Warning(written.snapshotWarning);
    if (Settings::GetString(UserIdSetting) != account)
        Settings::SetString(UserIdSetting, account);

    const SaveDataResult::ResultEnum outcome = co_await SaveToServer::SendAsync(written.json, account);
    if (outcome != SaveDataResult::ResultEnum::OK)
        Log::Warning("Server save did not confirm success. Status: " + NameOf(outcome));
    co_await RankingSender::Instance->TrySendRankingData();
}

SaveData LoadGame::CreateSaveDataSnapshot()
{
    return SaveState::Capture();
}

QString LoadGame::SerializeSaveData(const SaveData& save)
{
    return ToJsonText(save, DecimalStyle::Compact);
}

QString LoadGame::SaveLocalSnapshot(const QString& json)
{
    return GenericSerializer::SaveToFile(json, SnapshotKey);
}

Task<bool> LoadGame::LoadGameData(std::function<void()> onLoad)
{
    const std::optional<SaveData> save = co_await LoadGameFileAsync();
    const bool applied = ProcessLoadedSaveFile(save);
    if (applied && onLoad)
        onLoad();
    co_return applied;
}

Task<std::optional<SaveData>> LoadGame::LoadGameFileAsync()
{
    const QString userId = Settings::GetString(UserIdSetting).trimmed();
    if (userId.isEmpty()) {
        if (Settings::HasKey(UserIdSetting))
            Log::Warning("Stored userId is empty. Skipping the save download request.");
        lastLoadStatus = LoadStatus::NOTFOUND;
        co_return std::nullopt;
    }

    std::optional<SaveData> save;
    try {
        save = co_await TryLoad(userId, false);
    } catch (const std::exception& error) {
        lastLoadStatus = LoadStatus::ERROR;
        Log::Error(QString("Final load error: %1").arg(error.what()));
    }
    if (save)
        co_return save;

    save = TryLoadLocalSnapshot(userId);
    if (save) {
        Log::Warning(QString("Server save unavailable (status: %1). Loading local recovery snapshot.")
                         .arg(NameOf(lastLoadStatus)));
        lastLoadStatus = LoadStatus::OK;
    }
    co_return save;
}

Task<> LoadGame::LoadGameFileAsync(std::function<void(const std::optional<SaveData>&)> onLoadComplete)
{
    const std::optional<SaveData> save = co_await LoadGameFileAsync();
    onLoadComplete(save);
}

Task<std::optional<SaveData>> LoadGame::TryLoad(QString userId, bool useBackup)
{
    const SaveDataResult download = co_await SaveToServer::DownloadFileAsync(userId, useBackup);
    lastLoadStatus = download.Status;
    if (download.Status == LoadStatus::OK) {
        if (std::optional<SaveData> save = DeserializeSave(download.Data))
            co_return save;
        lastLoadStatus = LoadStatus::CORRUPTED;
    }
    // After an error the main copy may well be sound, and the older backup would then overwrite it.
    if (useBackup || download.Status == LoadStatus::ERROR)
        co_return std::nullopt;

    if (download.Status == LoadStatus::NOTFOUND)
        Log::Warning("Main save not found, trying backup");
    else if (download.Status == LoadStatus::CORRUPTED)
        Log::Warning("Main save corrupted, trying backup");
    else
        Log::Warning("Main save JSON is invalid, trying backup");
    co_return co_await TryLoad(userId, true);
}

std::optional<SaveData> LoadGame::DeserializeSave(const QString& text)
{
    QString error;
    std::optional<SaveData> save = ReadReply<SaveData>(text, error);
    if (!error.isEmpty())
        Log::Error("Deserialization error: " + error);
    return save;
}

std::optional<SaveData> LoadGame::TryLoadLocalSnapshot(const QString& expectedAccountId)
{
    std::optional<SaveData> save = GenericSerializer::LoadFromFile<SaveData>(SnapshotKey);
    const QString expected = expectedAccountId.trimmed();
    if (save && !expected.isEmpty() && save->AccountId.trimmed() != expected) {
        Log::Warning("Local recovery snapshot belongs to a different account and will be ignored.");
        return std::nullopt;
    }
    return save;
}

bool LoadGame::ProcessLoadedSaveFile(const std::optional<SaveData>& save) const
{
    if (save) {
        SaveState::Restore(*save);
    } else if (lastLoadStatus == LoadStatus::NOTFOUND) {
        Log::Warning("Nie znaleziono zapisu dla lokalnego userId ani jego backupu.");
    } else {
        Log::Error(QString("Nie udało się wczytać zapisu istniejącego konta. Status: %1. "
                           "Lokalny userId został zachowany.")
                       .arg(NameOf(lastLoadStatus)));
    }
    return save.has_value();
}

} // namespace corvana
