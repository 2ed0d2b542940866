#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QObject>
#include <QString>

#include <memory>

namespace corvana {

struct AdReward {
    QString Type;
    int Amount = 0;
};

/// One loaded ad. Once shown it reports, in this order: opened, impression, the reward if it was watched to the
/// end, closed. Or it only reports that it failed to show.
class RewardedAd : public QObject {
public:
    static constexpr int Seconds = 5;

    ~RewardedAd() override;

    Callback<> onOpened;
    Callback<> onImpression;
    Callback<AdReward> onEarnedReward;
    Callback<> onClosed;
    Callback<QString> onFailedToShow;

    /// False once it has been shown.
    bool CanShow() const { return !shown_; }
    void Show();

    /// For the screen that plays it.
    double SecondsLeft() const;
    void Close();

private:
    void Open();
    void End(int rewards);

    bool shown_ = false;
    double endTime_ = 0;
};

/// An ad, or why there is none.
struct AdLoad {
    std::unique_ptr<RewardedAd> Ad;
    QString Error;
};

/// Stands in for an advertising network: its ads are a screen of our own with a countdown.
/// Every answer comes on a later frame.
class Ads {
public:
    /// What happens to the next request. Only with Screen does the player see anything.
    enum class Outcome { Screen, Watched, ClosedEarly, RewardTwice, ShowFails, LoadFails, InitFails };

    /// False when the network could not be started.
    static Task<bool> Initialize();
    static Task<AdLoad> Load(QString unitId);

    /// The ad on screen, if any.
    static RewardedAd* Playing();
    static Callback<>& OnPlayingChanged();

    static void SetOutcome(Outcome outcome);
    /// Every Initialize() and Load(), by that name.
    static Callback<QString>& OnRequest();
};

} // namespace corvana
