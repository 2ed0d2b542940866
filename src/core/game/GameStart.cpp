/*
 * Brings the game from launch to a playable state, with progress that is loaded, newly created or
 * switched to another account. Game::Start sets up the managers, waits for a connection and then
 * either loads a save or fills GameData with opening values. Both paths meet in InitStart, which
 * derives the running state, subscribes to the daily and weekly resets and leads on to the offline
 * income after the splash. GameData is shared by all these steps, so it must be filled before
 * InitFromState runs.
 */
#include "core/game/Game.h"

#include "base/Log.h"
#include "core/fight/AutoClick.h"
#include "core/fight/MonsterLogic.h"
#include "core/game/Hud.h"
#include "core/numbers/MathEx.h"
#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "core/text/IdGenerator.h"
#include "core/text/Language.h"
#include "core/time/GameTimeManager.h"
#include "core/time/NearestHourCalculator.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "events/wheel/ShowSpinOfWheel.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/remote/Load.h"
#include "persistence/save/GameSaveManager.h"
#include "persistence/save/LoadGame.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/GDPRConsentManager.h"
#include "shell/panels/CameraManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/rating/RateUsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/welcome/GameIntro.h"
#include "shell/welcome/ShowPP.h"
#include "shell/welcome/ViewSplash.h"

namespace corvana {

namespace {

// The id goes into the settings at once, so the next launch takes the load path in
// LoadOrCreateGame. If the server has no save for it by then, that load ends in NOTFOUND and
// another new account takes its place.
void CreateAccount()
{
    GameData.userName = "g-" + QString::number(RandomUtils::GetRandomNumber(1'000'000, 10'000'000));
    RateUsManager::Postpone();
    GameData.userID = IdGenerator::GenerateId();
    Settings::SetString(LoadGame::UserIdSetting, GameData.userID);
    GameData.GSEffects = 0.8F;
    GameData.GSMusic = 0.8F;
}

void BeginTimersAndAllowances()
{
    const DateTime now = Clock::UtcNow();
    GameData.lastOpenChestTime = now.AddHours(-4);
    GameData.freeChestType = UIManagerChest::Wooden;
    GameData.freeChestAd = 1;
    GameData.calendarStartTime = now;
    GameData.calendarOpened = 0;
    GameData.calendarTime = now;
    GameData.CalendarNewDay = 1;
    GameData.CalendarDays.assign(9, 0);
    GameData.freeSpin = 6;
    GameData.SpinWheelSA = true;
    GameData.trainAd = 5;
    GameData.fliesWithAdsLimit = GameData.maxDollar + GameData.maxMeat + GameData.maxRubby + GameData.maxGear +
                                 GameData.maxFragmentRare + GameData.maxFragmentEpic;
    GameData.timeShopMeat = {};
    GameData.timeNextEgg = now;
    GameData.expeditionStatus = ExpeditionStatusEum::Waiting;
    GameData.GameNextDayReset = ResetHour.GetNearestTargetHour(false);
    GameData.GameNextWeekReset = ResetHour.GetNearestTargetHour(true);
    GameData.lastSaveGameTime = now;
    if (AdManager::Instance)
        AdManager::Instance->dailyAds = 0;
}

void BeginProgress()
{
    GameData.Level = 0;
    GameData.subLevel = 0;
    GameData.globalSubLevel = 0;
    GameData.expeditionLevel = 0;
    GameData.Points = 0;
    GameData.GlobalRubies = 0;
    GameData.GlobalDollars = 0;
    GameData.SpendDollars = 0;
    GameData.SpendMeat = 0;
    GameData.SpendRubies = 0;
    GameData.GlobalMonsterKills = 0;

    GameData.AutoNextLevel = false;
    GameData.DPSAttackSpeed = 0;
    // These ten upgrades are plain ints, so one loop over their addresses clears them. With
    // ReduceCostItem at 0, for instance, MathEx::CalculatePriceAfterDiscount takes nothing off a
    // price.
    for (int* upgrade :
         {&GameData.ExtraMeatItem, &GameData.OfflineItem, &GameData.ReduceCostItem, &GameData.CriticalHitItem,
          &GameData.BossTimeItem, &GameData.ReduceMonsterHP, &GameData.ExtraMoneyItem, &GameData.EggHatchingSpeedItem,
          &GameData.criticalMultiplier, &GameData.AttackSpeedItem})
        *upgrade = 0;

    CurrencyManager::Instance->SetCoins(1000);
    CurrencyManager::Instance->SetRubies(0);
    CurrencyManager::Instance->SetMeats(0);
    GameData.BackpackID = 1000;
    BackpackManager::Instance->itemsInBackpack.clear();
    HeroesManager::Instance->Init();
}

/// A damaged settings file reads as empty, while the local snapshot still names the player's account. A new account
/// would overwrite that snapshot, and with it the player's progress, so the snapshot's account starts instead. The
/// deletion of an account removes the snapshot as well.
bool StoreAccountOfSnapshot()
{
    // A snapshot whose account id is empty or only blanks counts as no snapshot.
    const std::optional<SaveData> snapshot = LoadGame::TryLoadLocalSnapshot({});
    const QString account = snapshot ? snapshot->AccountId.trimmed() : QString();
    if (account.isEmpty())
        return false;
    Log::Warning("The stored userId cannot be read. Loading the account of the local snapshot.");
    Settings::SetString(LoadGame::UserIdSetting, account);
    return true;
}

// Both callbacks are set before Init, so any text that Init publishes already reaches the hud.
void EnableWallet(Hud* hud)
{
    CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.dolarsText.Set(hud, [hud](const QString& text) {
        hud->dolarsText = text;
        emit hud->topBarChanged();
    });
    wallet.rubiesText.Set(hud, [hud](const QString& text) {
        hud->rubiesText = text;
        emit hud->topBarChanged();
    });
    wallet.Init();
}

} // namespace

// The managers are set up before the first co_await, because what follows may run much later, once
// the connection is back. NewGame relies on this when it writes to the wallet and the backpack.
Task<> Game::Start()
{
    GameData.Language = Language::Load("Language.Code");
    GameData.LanguageCode = Device::RegionCode();
    ViewSplash::SetActive();
    CameraManager::Instance->SetCamera(CameraManager::CameraType::GUI);
    HookFight();
    autoClick->Start();
    MathEx::GeneratePowersOf10();
    BackpackManager::Instance->Init();
    HeroesManager::Instance->Init();
    EnableWallet(hud);

    if (!Network::IsReachable())
        co_await WaitForInternet();
    co_await LoadOrCreateGame();
}

// Suspends Start until the network is reachable. No time limit is passed, so an offline device
// stays here.
Task<> Game::WaitForInternet()
{
    // The save service has opened a box of its own as well, so the connection is watched rather than one button.
    GameSaveManager::Instance->HandleNoInternet();
    co_await Clock::Until(Network::IsReachable);
}

Task<> Game::LoadOrCreateGame()
{
    // The snapshot is read only when the stored id is blank. If it names an account, that id is in
    // the settings by now and the load below goes ahead; otherwise the blank key is removed and
    // CreateAccount writes a new one.
    if (Settings::GetString(LoadGame::UserIdSetting).trimmed().isEmpty() && !StoreAccountOfSnapshot()) {
        Settings::DeleteKey(LoadGame::UserIdSetting);
        NewGame();
        co_return;
    }

    Task<bool> load = GameSaveManager::Instance->LoadGameFileAsync([this] { OnGameLoaded(); });
    if (co_await load)
        co_return;

    // Only NOTFOUND may lead to NewGame, because that overwrites the stored id. After another
    // failure the id stays as it is and the player sees the connection message, so an outage does
    // not replace the account.
    if (GameSaveManager::Instance->LastLoadStatus() == SaveDataResult::ResultEnum::NOTFOUND) {
        Log::Warning("No server save exists for the stored userId. Creating a new game account.");
        NewGame();
    } else {
        MessageBox::ShowErrorPhrase("InternetConnection.Message");
    }
}

// InitStart comes first, so the login is counted only after the checklists have been initialised
// for this account.
void Game::OnGameLoaded()
{
    InitStart();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::LoginOne, 1);
}

// The opening values must all be in place before InitStart derives anything from them. The save
// comes last, so that it starts from the finished state, and its result is not waited for.
void Game::NewGame()
{
    Log::Info("Create New Game...");
    CreateAccount();
    BeginTimersAndAllowances();
    BeginProgress();
    checkListGenerateRewand->ResetDaily();
    checkListGenerateRewand->GenerateReward();
    checkListGenerateRewandWeekly->ResetWeekly();
    checkListGenerateRewandWeekly->GenerateReward();

    GameData.GameLoaded = true;
    GameSaveManager::Instance->OnLoadGame();
    GameIntro::Instance->Show();
    InitStart();
    GameSaveManager::Instance->SaveNowAsync();
}

// Serves loaded and new games alike. A switch of account goes through InitAfterAccountSwitch
// instead, which repeats the state and the features but does not add the reset subscriptions a
// second time.
void Game::InitStart()
{
    InitFromState();

    gameStarted = true;
    emit startedChanged();
    GameData.IsPanelOpened = false;
    GameTimeManager& clock = *GameTimeManager::Instance;
    clock.onlineTime = Clock::UtcNow();
    clock.onRestardDay.Add(this, [this] { DailyUpdate(); });
    clock.onRestardWeek.Add(this, [this] { WeeklyUpdate(); });

    GDPRConsentManager::Instance->Init();
    InitFeatures();
    ShowPP::Instance->Show();
    // With no splash, or one that has already ended, there is no end left to wait for, so
    // SplashEnd is called directly.
    if (ViewSplash::Instance && !ViewSplash::Instance->HasEnded())
        ViewSplash::Instance->onEndSplash.Set(this, [this] { SplashEnd(); });
    else
        SplashEnd();
}

void Game::InitAfterAccountSwitch()
{
    InitFromState();
    InitFeatures();
}

// Holds the steps that each change of account needs again. The heroes' attributes are refreshed
// before the powers are worked out, and the checklists are initialised before they generate
// rewards.
void Game::InitFromState()
{
    HeroesManager::Instance->HeroesUpdateAttributes();
    checkListGenerateRewand->Init();
    checkListGenerateRewandWeekly->Init();
    UpdatePower();
    SoundManager::Music(GameData.GSMusic);
    CalculateLordPower();
    checkListGenerateRewand->GenerateReward();
    checkListGenerateRewandWeekly->GenerateReward();

    monsterLogic->Init();
    monsterLogic->InitMonster();
    SetShopCounterBox();
    UpdateUI();
    CountIncomePools(0, 0, 0);
    SetBackpackCounterBox(BackpackManager::Instance->NewCount());
}

void Game::InitFeatures()
{
    ShowSpinOfWheel::Instance->Init();
    // Expedition level 0 gives 3, and level 4 gives 7.
    GameData.timeExpedition = GameData.expeditionLevel + 3;
    GameData.LordNewAchievement = AchievementManager::IsCompleted();
    Load::Instance->Init();
}

void Game::SplashEnd()
{
    // A return from the background runs the check as well: it may have done so already, or be about to.
    if (!GameData.offlineTaken && !Lifecycle::IsInBackground())
        InitOfflineIncome();
}

} // namespace corvana
