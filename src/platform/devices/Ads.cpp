/*
 * Plays the part of an ad network with one shared AdsState, which holds the chosen outcome and the
 * ad on screen. A loaded ad goes from Show() to Open(), which either reports a failure, ends the
 * ad at once, or puts it on screen with a countdown. In that last case Close() settles the reward
 * by the time left. Both ways of ending pass through End(), which raises the reward and closed
 * callbacks.
 */
#include "platform/devices/Ads.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace corvana {
namespace {

struct AdsState : QObject {
    Ads::Outcome Outcome = Ads::Outcome::Screen;
    RewardedAd* Playing = nullptr;
    Callback<> OnPlayingChanged;
    Callback<QString> OnRequest;

    // The pointer is set before the callback, so a listener that asks Ads::Playing() gets the new
    // state.
    void SetPlaying(RewardedAd* ad)
    {
        Playing = ad;
        OnPlayingChanged();
    }

    Task<bool> Initialize()
    {
        OnRequest("Initialize");
        co_await Clock::Delay(0);
        co_return Outcome != Ads::Outcome::InitFails;
    }

    Task<AdLoad> Load(QString unitId)
    {
        OnRequest("Load");
        co_await Clock::Delay(0);
        AdLoad load;
        // The outcome is read after the wait, so a SetOutcome() made in the meantime still counts.
        if (Outcome == Ads::Outcome::LoadFails || unitId.isEmpty())
            load.Error = "No fill.";
        else
            load.Ad = std::make_unique<RewardedAd>();
        co_return load;
    }
};

AdsState& AdNetwork()
{
    return Platform::State<AdsState>();
}

} // namespace

RewardedAd::~RewardedAd()
{
    // An ad destroyed while on screen must not leave a dangling Playing().
    if (Ads::Playing() == this)
        AdNetwork().SetPlaying(nullptr);
}

void RewardedAd::Show()
{
    // Marked before Open() runs, so a second Show() does nothing, and an ad that fails to show is
    // used up too.
    if (!std::exchange(shown_, true))
        Clock::After(this, 0, [this] { Open(); });
}

void RewardedAd::Open()
{
    const Ads::Outcome outcome = AdNetwork().Outcome;
    if (outcome == Ads::Outcome::ShowFails) {
        onFailedToShow("The ad has expired.");
        return;
    }

    onOpened();
    onImpression();
    if (outcome == Ads::Outcome::Screen) {
        // Opened at 12.0, the ad runs until 17.0; a Close() at 14.5 finds 2.5 seconds left and
        // earns nothing, one at 17.0 earns the reward.
        endTime_ = Clock::Time() + Seconds;
        AdNetwork().SetPlaying(this);
    } else if (outcome == Ads::Outcome::ClosedEarly) {
        End(0);
    } else {
        End(outcome == Ads::Outcome::RewardTwice ? 2 : 1);
    }
}

double RewardedAd::SecondsLeft() const
{
    return std::max(0.0, endTime_ - Clock::Time());
}

// The reward waits for the close, so that the player sees it arrive.
void RewardedAd::Close()
{
    // Once Playing is cleared below, a repeated Close() stops here and cannot earn a second
    // reward.
    if (Ads::Playing() != this)
        return;
    End(SecondsLeft() > 0 ? 0 : 1);
    AdNetwork().SetPlaying(nullptr);
}

void RewardedAd::End(int rewards)
{
    // Copies, because a listener may destroy this ad.
    Clock::After(this, 0, [rewards, earned = onEarnedReward, closed = onClosed] {
        for (int reward = 0; reward < rewards; ++reward)
            earned({"Reward", 1});
        closed();
    });
}

Task<bool> Ads::Initialize()
{
    return AdNetwork().Initialize();
}

Task<AdLoad> Ads::Load(QString unitId)
{
    return AdNetwork().Load(std::move(unitId));
}

RewardedAd* Ads::Playing()
{
    return AdNetwork().Playing;
}

Callback<>& Ads::OnPlayingChanged()
{
    return AdNetwork().OnPlayingChanged;
}

void Ads::SetOutcome(Outcome outcome)
{
    AdNetwork().Outcome = outcome;
}

Callback<QString>& Ads::OnRequest()
{
    return AdNetwork().OnRequest;
}

} // namespace corvana
