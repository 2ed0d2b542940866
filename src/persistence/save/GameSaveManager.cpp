/*
 * Starts saves on a timer, on going to the background and before quitting, and leaves the work
 * itself to LoadGame. These saves all pass through SaveNowAsync, where a semaphore lets one run at
 * a time. Once forceClose is set, later saves and loads return at once, and nothing here clears
 * it. A quit takes two requests: the first is refused and starts the final save, and the end of
 * that save issues the second.
 */
#include "persistence/save/GameSaveManager.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/text/Language.h"
#include "core/time/GameTimeManager.h"
#include "events/train/OpenLuckyTrain.h"
#include "events/wheel/OpenSpinOfWheel.h"
#include "persistence/save/LoadGame.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "shell/panels/MessageBox.h"
#include "shell/panels/PanelManager.h"
#include "social/profile/SendLordData.h"

namespace corvana {

namespace {

/// A spin costs its ticket or ad at the start and pays at the end, or when its panel closes.
void PayRunningSpins()
{
    if (auto* wheel = PanelManager::Instance->Find<OpenSpinOfWheel>())
        wheel->Close();
    if (auto* train = PanelManager::Instance->Find<OpenLuckyTrain>())
        train->Close();
}

} // namespace

GameSaveManager::GameSaveManager() : loadGame(std::make_unique<LoadGame>())
{
    // A box needs the window, which is made after the services.
    Clock::After(this, 0, [this] { CheckConnection(); });
    Clock::EveryFrame(this, [this](float elapsed) { Tick(elapsed); });
    Lifecycle::OnBackground().Add(this, [this] { OnBackground(); });
    Lifecycle::OnForeground().Add(this, [this] { OnForeground(); });
    Lifecycle::OnQuitRequest().Add(this, [this](QuitRequest& request) {
        if (!OnApplicationWantsToQuit())
            request.Refuse();
    });
}

GameSaveManager::~GameSaveManager() = default;

Task<bool> GameSaveManager::LoadGameFileAsync(std::function<void()> onLoad)
{
    if (forceClose)
        co_return false;
    const std::function<void()> complete = [this, onLoad] {
        if (onLoad)
            onLoad();
        OnLoadGame();
    };
    co_return co_await loadGame->LoadGameData(complete);
}

Task<bool> GameSaveManager::LoadOtherAccountAsync(QString userId, std::function<void()> onLoad)
{
    // A save in between would write the old account's id back.
    const Semaphore::Slot slot = co_await HoldSaves();
    const QString previous = Settings::GetString(LoadGame::UserIdSetting);
    // LoadGame takes the account from this setting, so it must change before the load starts.
    Settings::SetString(LoadGame::UserIdSetting, userId);
    const bool loaded = co_await LoadGameFileAsync(onLoad);
    // A setting that was missing is deleted again, not stored as blank, since a load logs a
    // warning when the key exists but is blank.
    if (!loaded && previous.isEmpty())
        Settings::DeleteKey(LoadGame::UserIdSetting);
    else if (!loaded)
        Settings::SetString(LoadGame::UserIdSetting, previous);
    co_return loaded;
}

SaveDataResult::ResultEnum GameSaveManager::LastLoadStatus() const
{
    return loadGame->LastLoadStatus();
}

void GameSaveManager::OnLoadGame()
{
    // Checked again because Stop may have been called while the load was under way.
    if (!forceClose)
        onLoadGame();
}

Task<> GameSaveManager::SaveNowAsync()
{
    if (forceClose)
        co_return;
    const Semaphore::Slot slot = co_await saveSemaphore.Acquire();
    // While this save waited for its slot, Stop or the no-internet box may have set the flag.
    if (forceClose)
        co_return;
    try {
        const bool kept = co_await loadGame->SaveGameFile();
        // Once for a run of saves that were all lost; a save that is kept somewhere ends the run.
        if (kept)
            toldOfLostSaves = false;
        else if (!std::exchange(toldOfLostSaves, true))
            MessageBox::ShowErrorPhrase("SaveFailed.Message");
        co_await SendLordData::Instance->SendData();
    } catch (const std::exception& error) {
        Log::Error(QString("Game save flow failed: %1").arg(error.what()));
        throw;
    }
}

void GameSaveManager::HandleNoInternet()
{
    Log::Error("Brak połączenia internetowego!");
    MessageBox::onClick.Set(this, [this] {
        // Makes the final save that the quit request starts return at once, so the game closes
        // without saving.
        forceClose = true;
        Lifecycle::RequestQuit();
    });
    MessageBox::onClick2.Set(this, [this] { CheckConnection(); });
    MessageBox::Show(Language::Load("InternetConnection.Title"), Language::Load("InternetConnection.Message"),
                     Language::Load("UI.CloseGame"), UIManagerBackground::Red, Language::Load("UI.Retry"),
                     UIManagerButton::ButtonBlue);
}

void GameSaveManager::CheckConnection()
{
    if (!Network::IsReachable())
        HandleNoInternet();
}

void GameSaveManager::Tick(float elapsed)
{
    constexpr float saveInterval = 300;
    timeSinceLastSave += elapsed;
    if (timeSinceLastSave >= saveInterval && !periodicSaveInProgress) {
        // Reset when a save starts, not when it ends. After a save that took 320 s, the next one
        // begins on the following frame.
        timeSinceLastSave = 0;
        RunPeriodicSaveAsync();
    }
}

Task<> GameSaveManager::RunPeriodicSaveAsync()
{
    periodicSaveInProgress = true;
    try {
        if (Network::IsReachable())
            co_await SaveNowAsync();
        else
            HandleNoInternet();
    } catch (const std::exception& error) {
        Log::Error(QString("Periodic save failed: %1").arg(error.what()));
    }
    // Reached after a failure too, because the catch goes no further with it. Left set, the flag
    // would stop the timed saves for good.
    periodicSaveInProgress = false;
}

void GameSaveManager::OnBackground()
{
    CheckConnection();
    const DateTime onlineSince = GameTimeManager::Instance->onlineTime;
    // Added before the save below, so that the stored total includes the time up to now.
    if (!onlineSince.IsUnset())
        GameData.Online += (Clock::UtcNow() - onlineSince).WholeSeconds();
    if (GameData.GameLoaded)
        SaveNowAsync();
}

void GameSaveManager::OnForeground()
{
    CheckConnection();
    if (GameData.GameLoaded && Game::Instance->gameStarted) {
        GameTimeManager::Instance->onlineTime = Clock::UtcNow();
        PanelManager::Instance->CloseICannotDestroy();
    }
}

bool GameSaveManager::OnApplicationWantsToQuit()
{
    // The first request leaves true behind and goes on; a later one, from SendDataAndQuit or from
    // the player, is let through.
    if (std::exchange(isQuittingDelayed, true))
        return true;
    // Comes before the final save, which would otherwise miss what the spins pay.
    PayRunningSpins();
    SendDataAndQuit();
    return false;
}

Task<> GameSaveManager::SendDataAndQuit()
{
    try {
        co_await SaveNowAsync();
    } catch (const std::exception& error) {
        Log::Error(QString("Final save before quit failed: %1").arg(error.what()));
    }
    // Stands outside the try, so the game closes even when the final save has failed.
    Lifecycle::RequestQuit();
}

} // namespace corvana
