/*
 * Brings rewarded ads from consent through SDK start and loading to the reward.
 * InitializeAfterConsent opens the way, InitializeSdk ends in LoadAd, and each finished ad leads
 * to the next load, so one ad is normally kept ready. Watch stores what the player is to get and
 * shows the ad; the ad's events then pay it out or drop it. Failures of the start and of loading
 * are retried with growing delays up to a limit.
 */
#include "shell/ads/AdManager.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "kit/widgets/LoadingWheel.h"
#include "platform/BuildSettings.h"
#include "platform/devices/Ads.h"
#include "shell/ads/GDPRConsentManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/sound/SoundManager.h"

namespace corvana {
namespace {

constexpr int MaxInitRetries = 3;
constexpr int MaxLoadRetries = 6;

QString AdLine(const QString& text)
{
    return "Ads: " + text;
}

// Doubles with each retry. Callers raise the count first, so the delays begin at 2 seconds: 2, 4,
// 8 for the start, and on to 64 for loading.
double SecondsBeforeRetry(int retry)
{
    return 1 << retry;
}

void ShowLoadingWheel()
{
    if (LoadingWheel::Instance)
        LoadingWheel::Instance->Show(true);
}

void HideLoadingWheel()
{
    if (LoadingWheel::Instance)
        LoadingWheel::Instance->Hide();
}

} // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Start()
{
    if (!GDPRConsentManager::Instance) {
        Log::Error(AdLine("GDPRConsentManager is missing. Ads will not initialize before consent is resolved."));
        return;
    }
    Log::Info(AdLine("waiting for the consent flow before SDK initialization."));
    GDPRConsentManager::Instance->Init();
}

void AdManager::InitializeAfterConsent()
{
    consentFlowCompleted = true;
    InitializeSdk();
}

Task<> AdManager::InitializeSdk()
{
    // Lets callers ask at any time: nothing happens before consent, after a success, or during a
    // running attempt.
    if (!consentFlowCompleted || sdkInitialized || sdkInitializationInProgress)
        co_return;
    // Set before the wait, so that a second call in the meantime turns back at the check above.
    sdkInitializationInProgress = true;
    Log::Info(AdLine("initializing the SDK after the consent flow."));
    sdkInitialized = co_await Ads::Initialize();
    sdkInitializationInProgress = false;

    if (!sdkInitialized) {
        Log::Error(AdLine("SDK initialization failed."));
        ScheduleInitializationRetry();
        co_return;
    }
    initRetryAttempt = 0;
    Log::Info(AdLine("SDK initialized."));
    LoadAd();
}

void AdManager::ScheduleInitializationRetry()
{
    if (initRetryAttempt >= MaxInitRetries) {
        Log::Error(AdLine("SDK initialization retry limit reached."));
        return;
    }
    // Cancels a retry that is still pending, so that at most one timer is running.
    initRetry_.Cancel();
    initRetry_ = Clock::After(this, SecondsBeforeRetry(++initRetryAttempt), [this] { InitializeSdk(); });
}

void AdManager::Watch(const QObject* owner, std::function<void()> grant, std::optional<AdEventType> place)
{
    // A second click while the ad opens would take the reward away from the first.
    if (isAdShowing)
        return;
    SoundManager::Play(SoundManager::Click);
    // Set before ShowAd, which clears it again if no ad can be shown. The analytics event is part
    // of the reward, so an ad closed early sends none.
    OnGetReward.Set(owner, [grant = std::move(grant), place] {
        grant();
        if (place && AnalyticsService::Instance)
            AnalyticsService::Instance->Send(TrackingEventType::Ad, GameData.userID, *place);
    });
    ShowAd();
}

void AdManager::SetupUI(const QObject* owner, std::function<void()> callback)
{
    // Removing first keeps an owner that sets up twice from being called twice for each loaded ad.
    onLoadAd.Remove(owner);
    onLoadAd.Add(owner, std::move(callback));
}

bool AdManager::IsAdLoaded() const
{
    return rewardedAd && rewardedAd->CanShow();
}

// Finds the first step that is still open and starts it. An early request is not lost, because the
// later steps lead back here. With an ad ready, loading or showing, it does nothing.
void AdManager::LoadAd()
{
    if (!consentFlowCompleted) {
        Log::Info(AdLine("rewarded ad requested before the consent flow finished."));
        if (GDPRConsentManager::Instance)
            GDPRConsentManager::Instance->Init();
    } else if (!sdkInitialized) {
        Log::Info(AdLine("rewarded ad requested before SDK initialization."));
        InitializeSdk();
    } else if (!isAdShowing && !isLoadingAd && !IsAdLoaded()) {
        RequestAd();
    }
}

Task<> AdManager::RequestAd()
{
    // Also resets the reward flag, so that the new ad can pay out.
    DestroyRewardedAd();
    isLoadingAd = true;
    Log::Info(AdLine("loading rewarded ad..."));
    AdLoad load = co_await Ads::Load(BuildSettings::AdUnitId);
    isLoadingAd = false;

    if (!load.Ad) {
        Log::Warning(AdLine("rewarded ad failed to load: " + (load.Error.isEmpty() ? "ad is null" : load.Error)));
        ScheduleLoadRetry();
        co_return;
    }
    rewardedAd = std::move(load.Ad);
    loadRetryAttempt = 0;
    RegisterRewardedAdEvents();
    Log::Info(AdLine("rewarded ad loaded."));
    // Comes after the events are registered, so a listener may show the ad at once.
    onLoadAd();
}

void AdManager::ScheduleLoadRetry()
{
    // Six retries wait 2 + 4 + 8 + 16 + 32 + 64 = 126 seconds in all. A successful load or a click
    // without a ready ad starts the count afresh.
    if (loadRetryAttempt >= MaxLoadRetries) {
        Log::Warning(AdLine("rewarded ad load retry limit reached. "
                            "A new attempt will be made when an ad is requested again."));
        return;
    }
    loadRetry_.Cancel();
    loadRetry_ = Clock::After(this, SecondsBeforeRetry(++loadRetryAttempt), [this] { LoadAd(); });
}

void AdManager::ShowAd()
{
    if (dailyAds >= DailyLimit) {
        OnGetReward.Clear();
        MessageBox::Show(Language::Load("MessageBox.Attention"), Language::Load("Ads.Limit"));
        return;
    }
    if (!IsAdLoaded()) {
        Log::Warning(AdLine("rewarded ad is not ready yet."));
        // The reward is not kept for the ad now requested; the player has to click again once it
        // is loaded.
        OnGetReward.Clear();
        loadRetryAttempt = 0;
        LoadAd();
        return;
    }
    ShowLoadingWheel();
    // Set before Show() and not in onOpened, so that clicks are already refused while the ad is
    // opening.
    isAdShowing = true;
    rewardedAd->Show();
}

void AdManager::RegisterRewardedAdEvents()
{
    rewardedAd->onOpened.Set(this, [this] {
        // Counted on opening, so an ad that fails before it opens does not use up the daily limit.
        ++dailyAds;
        HideLoadingWheel();
        Log::Info(AdLine("rewarded ad opened."));
    });
    rewardedAd->onImpression.Set(this, [] { Log::Info(AdLine("rewarded ad impression recorded.")); });
    rewardedAd->onEarnedReward.Set(this, [this](const AdReward& reward) {
        // The exchange sets the flag and tells its old value, so a repeated event for the same ad
        // pays nothing.
        if (std::exchange(rewardGrantedForCurrentAd, true))
            return;
        OnGetReward.Take()();
        HideLoadingWheel();
        Log::Info(AdLine(QString("reward granted. Type=%1, Amount=%2").arg(reward.Type).arg(reward.Amount)));
    });
    rewardedAd->onClosed.Set(this, [this] {
        Log::Info(AdLine("rewarded ad closed."));
        FinishShowing();
    });
    rewardedAd->onFailedToShow.Set(this, [this](const QString& error) {
        Log::Error(AdLine("rewarded ad failed to display: " + error));
        FinishShowing();
        MessageBox::ShowError(Language::Load("Ads.Error"), Language::Load("Ads.WrongMessage"));
    });
}

// Shared by closing and by a failed show. The order matters: the reward flag is read before
// DestroyRewardedAd resets it, and isAdShowing falls first because LoadAd would otherwise request
// nothing.
void AdManager::FinishShowing()
{
    isAdShowing = false;
    // No reward was earned, so the callback is dropped and cannot be paid by a later ad.
    if (!rewardGrantedForCurrentAd)
        OnGetReward.Clear();
    HideLoadingWheel();
    DestroyRewardedAd();
    LoadAd();
}

void AdManager::DestroyRewardedAd()
{
    rewardedAd.reset();
    rewardGrantedForCurrentAd = false;
}

} // namespace corvana
