#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "platform/Clock.h"
#include "shell/analytics/AnalyticsService.h"

#include <QObject>

namespace corvana {

class RewardedAd;

/// Keeps one rewarded ad loaded, shows it when a panel asks, and runs that panel's reward at most once.
///
/// A feature needs two lines. In its template: `WatchAdButton { onClicked: root.panel.WatchAd() }`, which stays hidden
/// until an ad is ready. In WatchAd(): `AdManager::Instance->Watch(this, [this] { Grant(); }, AdEventType::Wheel)`.
class AdManager : public QObject, public Service<AdManager> {
public:
    static constexpr int DailyLimit = 30;

    AdManager();
    ~AdManager() override;

    /// Set just before ShowAd().
    Callback<> OnGetReward;
    /// Ads opened since the daily reset, rewarded or not.
    int dailyAds = 0;

    void Start();
    void InitializeAfterConsent();

    /// Plays "Click" and shows the ad. When it was watched and `owner` still lives: grants, then reports the place.
    void Watch(const QObject* owner, std::function<void()> grant, std::optional<AdEventType> place = std::nullopt);

    /// Calls `callback` whenever an ad has loaded, for as long as `owner` lives.
    void SetupUI(const QObject* owner, std::function<void()> callback);
    bool IsAdLoaded() const;
    /// Sees to it that an ad is loaded or on its way; safe at any time.
    void LoadAd();
    void ShowAd();

private:
    Task<> InitializeSdk();
    void ScheduleInitializationRetry();
    Task<> RequestAd();
    void ScheduleLoadRetry();
    void RegisterRewardedAdEvents();
    void FinishShowing();
    void DestroyRewardedAd();

    std::unique_ptr<RewardedAd> rewardedAd;
    Callback<> onLoadAd;
    bool consentFlowCompleted = false;
    bool sdkInitialized = false;
    bool sdkInitializationInProgress = false;
    bool isLoadingAd = false;
    bool isAdShowing = false;
    bool rewardGrantedForCurrentAd = false;
    int initRetryAttempt = 0;
    int loadRetryAttempt = 0;
    ClockTimer initRetry_;
    ClockTimer loadRetry_;
};

} // namespace corvana
