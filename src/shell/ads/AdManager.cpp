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

double SecondsBeforeRetry(int retry)
{
    return 1 << retry;
}

void ShowLoadingWheel(bool shown)
{
    if (LoadingWheel::Instance)
        LoadingWheel::Instance->Show(shown);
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
    consentFlowCompleted_ = true;
    InitializeSdk();
}

Task<> AdManager::InitializeSdk()
{
    if (!consentFlowCompleted_ || sdkInitialized_ || sdkInitializationInProgress_)
        co_return;
    sdkInitializationInProgress_ = true;
    Log::Info(AdLine("initializing the SDK after the consent flow."));
    sdkInitialized_ = co_await Ads::Initialize();
    sdkInitializationInProgress_ = false;

    if (!sdkInitialized_) {
        Log::Error(AdLine("SDK initialization failed."));
        ScheduleInitializationRetry();
        co_return;
    }
    initRetryAttempt_ = 0;
    Log::Info(AdLine("SDK initialized."));
    LoadAd();
}

void AdManager::ScheduleInitializationRetry()
{
    if (initRetryAttempt_ >= MaxInitRetries) {
        Log::Error(AdLine("SDK initialization retry limit reached."));
        return;
    }
    initRetry_.Cancel();
    initRetry_ = Clock::After(this, SecondsBeforeRetry(++initRetryAttempt_), [this] { InitializeSdk(); });
}

void AdManager::Watch(const QObject* owner, std::function<void()> grant, std::optional<AdEventType> place)
{
    // A second click while the ad opens would take the reward away from the first.
    if (isAdShowing_)
        return;
    SoundManager::Play(SoundManager::Click);
    OnGetReward.Set(owner, [grant = std::move(grant), place] {
        grant();
        if (place && AnalyticsService::Instance)
            AnalyticsService::Instance->Send(TrackingEventType::Ad, GameData.userID, *place);
    });
    ShowAd();
}

void AdManager::SetupUI(const QObject* owner, std::function<void()> onLoadAd)
{
    onLoadAd_.Remove(owner);
    onLoadAd_.Add(owner, std::move(onLoadAd));
}

bool AdManager::IsAdLoaded() const
{
    return rewardedAd_ && rewardedAd_->CanShow();
}

void AdManager::LoadAd()
{
    if (!consentFlowCompleted_) {
        Log::Info(AdLine("rewarded ad requested before the consent flow finished."));
        if (GDPRConsentManager::Instance)
            GDPRConsentManager::Instance->Init();
    } else if (!sdkInitialized_) {
        Log::Info(AdLine("rewarded ad requested before SDK initialization."));
        InitializeSdk();
    } else if (!isAdShowing_ && !isLoadingAd_ && !IsAdLoaded()) {
        RequestAd();
    }
}

Task<> AdManager::RequestAd()
{
    DestroyRewardedAd();
    isLoadingAd_ = true;
    Log::Info(AdLine("loading rewarded ad..."));
    AdLoad load = co_await Ads::Load(BuildSettings::AdUnitId);
    isLoadingAd_ = false;

    if (!load.Ad) {
        Log::Warning(AdLine("rewarded ad failed to load: " + (load.Error.isEmpty() ? "ad is null" : load.Error)));
        ScheduleLoadRetry();
        co_return;
    }
    rewardedAd_ = std::move(load.Ad);
    loadRetryAttempt_ = 0;
    RegisterRewardedAdEvents();
    Log::Info(AdLine("rewarded ad loaded."));
    onLoadAd_();
}

void AdManager::ScheduleLoadRetry()
{
    if (loadRetryAttempt_ >= MaxLoadRetries) {
        Log::Warning(AdLine("rewarded ad load retry limit reached. "
                            "A new attempt will be made when an ad is requested again."));
        return;
    }
    loadRetry_.Cancel();
    loadRetry_ = Clock::After(this, SecondsBeforeRetry(++loadRetryAttempt_), [this] { LoadAd(); });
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
        OnGetReward.Clear();
        loadRetryAttempt_ = 0;
        LoadAd();
        return;
    }
    ShowLoadingWheel(true);
    isAdShowing_ = true;
    rewardedAd_->Show();
}

void AdManager::RegisterRewardedAdEvents()
{
    rewardedAd_->onOpened.Set(this, [this] {
        ++dailyAds;
        ShowLoadingWheel(false);
        Log::Info(AdLine("rewarded ad opened."));
    });
    rewardedAd_->onImpression.Set(this, [] { Log::Info(AdLine("rewarded ad impression recorded.")); });
    rewardedAd_->onEarnedReward.Set(this, [this](const AdReward& reward) {
        if (std::exchange(rewardGrantedForCurrentAd_, true))
            return;
        OnGetReward.Take()();
        Log::Info(AdLine(QString("reward granted. Type=%1, Amount=%2").arg(reward.Type).arg(reward.Amount)));
    });
    rewardedAd_->onClosed.Set(this, [this] {
        Log::Info(AdLine("rewarded ad closed."));
        FinishShowing();
    });
    rewardedAd_->onFailedToShow.Set(this, [this](const QString& error) {
        Log::Error(AdLine("rewarded ad failed to display: " + error));
        FinishShowing();
        MessageBox::ShowError(Language::Load("Ads.Error"), Language::Load("Ads.WrongMessage"));
    });
}

void AdManager::FinishShowing()
{
    isAdShowing_ = false;
    if (!rewardGrantedForCurrentAd_)
        OnGetReward.Clear();
    ShowLoadingWheel(false);
    DestroyRewardedAd();
    LoadAd();
}

void AdManager::DestroyRewardedAd()
{
    rewardedAd_.reset();
    rewardGrantedForCurrentAd_ = false;
}

} // namespace corvana
