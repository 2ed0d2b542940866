#pragma once

#include "base/Callback.h"
#include "base/Semaphore.h"
#include "base/Service.h"
#include "base/Task.h"
#include "persistence/save/SaveDataResult.h"

#include <QObject>

#include <functional>
#include <memory>

namespace corvana {

class LoadGame;

/// Decides when the game is saved, keeps saves from overlapping, and loads the game at start-up.
class GameSaveManager : public QObject, public Service<GameSaveManager> {
    Q_OBJECT

public:
    GameSaveManager();
    ~GameSaveManager() override;

    /// Raised once the game state is ready: after a load, or when a new game begins.
    Callback<> onLoadGame;

    /// True when a save was found and applied. `onLoad` runs just before `onLoadGame`.
    Task<bool> LoadGameFileAsync(std::function<void()> onLoad = {});
    /// Makes that account the device's and loads it, while saves wait. After a failure all is as before.
    Task<bool> LoadOtherAccountAsync(QString userId, std::function<void()> onLoad);
    SaveDataResult::ResultEnum LastLoadStatus() const;
    void OnLoadGame();

    /// One whole save; it waits its turn behind any save that is under way. When it reaches neither the server nor
    /// the device, the player is told.
    Task<> SaveNowAsync();
    /// Waits for any save that is under way; no other starts while the slot is kept.
    Task<Semaphore::Slot> HoldSaves() { return saveSemaphore.Acquire(); }
    /// Ends all saving and loading for the rest of the run.
    void Stop() { forceClose = true; }
    bool HasStopped() const { return forceClose; }

    /// Opens the no-internet box, which offers to quit without saving or to try again.
    void HandleNoInternet();

private:
    void CheckConnection();
    void Tick(float elapsed);
    Task<> RunPeriodicSaveAsync();
    void OnBackground();
    void OnForeground();
    bool OnApplicationWantsToQuit();
    Task<> SendDataAndQuit();

    std::unique_ptr<LoadGame> loadGame;
    Semaphore saveSemaphore;
    float timeSinceLastSave = 0;
    bool forceClose = false;
    bool periodicSaveInProgress = false;
    bool isQuittingDelayed = false;
    bool toldOfLostSaves = false;
};

} // namespace corvana
