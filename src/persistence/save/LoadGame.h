#pragma once

#include "base/Task.h"
#include "persistence/save/SaveData.h"
#include "persistence/save/SaveDataResult.h"

#include <QList>

#include <functional>

namespace corvana {

/// Does the work of one save and of one load for the save service.
class LoadGame : public QObject {
public:
    /// The stored setting that names the device's account.
    static constexpr char UserIdSetting[] = "userId";

    /// Writes the local snapshot, then uploads the same record. Does nothing before there is an account.
    /// Only the copy of the state is made at once; the game goes on while the copy is written out.
    /// False when the save reached neither the server nor the device.
    Task<bool> SaveGameFile();
    static SaveData CreateSaveDataSnapshot();
    static QString SerializeSaveData(const SaveData& save);
    /// Writes the snapshot together with the fingerprints of the server's copies that it was made on, the copies that
    /// it is newer than. Gives back the warning to log, or an empty text; it logs nothing, so that it can run off
    /// the main thread.
    static QString SaveLocalSnapshot(const QString& json, const QList<QByteArray>& serverCopies);
    /// Tells one copy of the save from another by its text.
    static QByteArray FingerprintOf(const QString& json);

    /// Finds the save and applies it; `onLoad` runs only after that has succeeded.
    Task<bool> LoadGameData(std::function<void()> onLoad);
    /// The server's main copy, else its backup, else the local snapshot. Their ages are never compared, but while the
    /// server still holds a copy that the snapshot was made on, no later upload reached it, and the snapshot of the
    /// same account is the newer one.
    Task<std::optional<SaveData>> LoadGameFileAsync();
    Task<> LoadGameFileAsync(std::function<void(const std::optional<SaveData>&)> onLoadComplete);
    static std::optional<SaveData> DeserializeSave(const QString& text);
    static std::optional<SaveData> TryLoadLocalSnapshot(const QString& expectedAccountId);
    SaveDataResult::ResultEnum LastLoadStatus() const { return lastLoadStatus; }

    /// Makes the record the game's state. Without a record it logs why and changes nothing.
    bool ProcessLoadedSaveFile(const std::optional<SaveData>& save) const;

private:
    struct ServerCopy {
        SaveData save;
        QByteArray fingerprint;
    };

    Task<std::optional<ServerCopy>> TryLoad(QString userId, bool useBackup);

    SaveDataResult::ResultEnum lastLoadStatus = SaveDataResult::ResultEnum::ERROR;
    /// What the server may hold of this device's saves: the copy that it last saw there (the one that it loaded, or its
    /// last upload that the server confirmed), then each upload since whose reply did not confirm it, since a reply
    /// that broke off may follow a save that the server kept. Empty for a new game.
    QList<QByteArray> serverCopies;
};

} // namespace corvana
