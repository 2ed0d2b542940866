#include "persistence/save/LoadGame.h"

#include "base/Log.h"
#include "persistence/cloud/SaveToServer.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GenericSerializer.h"
#include "persistence/save/SaveState.h"
#include "platform/Crypto.h"
#include "platform/Elsewhere.h"
#include "platform/Settings.h"
#include "social/ranking/RankingSender.h"

namespace corvana {

namespace {

using LoadStatus = SaveDataResult::ResultEnum;

constexpr char SnapshotKey[] = "snapshot";
/// Written with every snapshot, in the same write of the file: the server's copies that the snapshot was made on, one
/// fingerprint a line.
constexpr char SnapshotBaseKey[] = "snapshotBase";
/// Uploads of unknown fate that are remembered since the last confirmed one; a longer run keeps the latest.
constexpr qsizetype UnconfirmedUploadsKept = 32;

/// What the save's own thread gives back: the record's text, once the local snapshot holds it.
struct Written {
    QString json;
    QString snapshotWarning;
    QByteArray fingerprint;
};

} // namespace

Task<bool> LoadGame::SaveGameFile()
{
    if (GameData.userID.isEmpty()) {
        Log::Warning("GameData.AccountId jest pusty lub null!");
        co_return true;
    }

    SaveData save = CreateSaveDataSnapshot();
    // The ranking goes out once the upload has ended, with the values of this copy: what is won meanwhile belongs to
    // the next save, and is gone if the game ends with this one.
    const RankingSender::Values ranked = RankingSender::Current();
    const QString account = save.AccountId;
    const Task<Written> writing = Elsewhere::Run([save = std::move(save), base = serverCopies] {
        Written written{SerializeSaveData(save)};
        written.snapshotWarning = SaveLocalSnapshot(written.json, base);
        written.fingerprint = FingerprintOf(written.json);
        return written;
    });
    const Written written = co_await writing;
    if (!written.snapshotWarning.isEmpty())
        Log::Warning(written.snapshotWarning);
    if (Settings::GetString(UserIdSetting) != account)
        Settings::SetString(UserIdSetting, account);

    const SaveDataResult::ResultEnum outcome = co_await SaveToServer::SendAsync(written.json, account);
    // The server now holds this very save in place of the ones the snapshot was made on, and the next start sees that.
    // Without that word it may hold it all the same, and the next snapshots are newer than it too.
    if (outcome == SaveDataResult::ResultEnum::OK) {
        serverCopies = {written.fingerprint};
    } else {
        Log::Warning("Server save did not confirm success. Status: " + NameOf(outcome));
        serverCopies.append(written.fingerprint);
        if (serverCopies.size() > UnconfirmedUploadsKept + 1)
            serverCopies.removeAt(1);
    }
    co_await RankingSender::Instance->TrySendRankingData(ranked);
    co_return outcome == SaveDataResult::ResultEnum::OK || written.snapshotWarning.isEmpty();
}

SaveData LoadGame::CreateSaveDataSnapshot()
{
    return SaveState::Capture();
}

QString LoadGame::SerializeSaveData(const SaveData& save)
{
    return ToJsonText(save, DecimalStyle::Compact);
}

QString LoadGame::SaveLocalSnapshot(const QString& json, const QList<QByteArray>& serverCopies)
{
    return GenericSerializer::SaveToFile({{SnapshotKey, json.toUtf8()}, {SnapshotBaseKey, serverCopies.join('\n')}});
}

QByteArray LoadGame::FingerprintOf(const QString& json)
{
    return Crypto::Sha256(json.toUtf8()).toHex();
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

    std::optional<ServerCopy> copy;
    try {
        copy = co_await TryLoad(userId, false);
    } catch (const std::exception& error) {
        lastLoadStatus = LoadStatus::ERROR;
        Log::Error(QString("Final load error: %1").arg(error.what()));
    }
    const QByteArray snapshotBase = GenericSerializer::LoadBytesFromFile(SnapshotBaseKey);
    const QList<QByteArray> bases = snapshotBase.isEmpty() ? QList<QByteArray>() : snapshotBase.split('\n');
    if (copy && bases.contains(copy->fingerprint)) {
        if (std::optional<SaveData> newer = TryLoadLocalSnapshot(userId)) {
            Log::Warning("The server still holds a save that the local snapshot was made on. Loading the snapshot.");
            serverCopies = {copy->fingerprint};
            co_return newer;
        }
    }
    if (copy) {
        serverCopies = {copy->fingerprint};
        co_return std::move(copy->save);
    }

    std::optional<SaveData> save = TryLoadLocalSnapshot(userId);
    if (save) {
        Log::Warning(QString("Server save unavailable (status: %1). Loading local recovery snapshot.")
                         .arg(NameOf(lastLoadStatus)));
        lastLoadStatus = LoadStatus::OK;
        serverCopies = bases;
    }
    co_return save;
}

Task<> LoadGame::LoadGameFileAsync(std::function<void(const std::optional<SaveData>&)> onLoadComplete)
{
    const std::optional<SaveData> save = co_await LoadGameFileAsync();
    onLoadComplete(save);
}

Task<std::optional<LoadGame::ServerCopy>> LoadGame::TryLoad(QString userId, bool useBackup)
{
    const SaveDataResult download = co_await SaveToServer::DownloadFileAsync(userId, useBackup);
    lastLoadStatus = download.Status;
    if (download.Status == LoadStatus::OK) {
        if (std::optional<SaveData> save = DeserializeSave(download.Data))
            co_return ServerCopy{std::move(*save), FingerprintOf(download.Data)};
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
