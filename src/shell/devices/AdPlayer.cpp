/*
 * Mirrors the playing ad into properties, refreshing them every frame while seconds remain.
 */
#include "shell/devices/AdPlayer.h"

#include "platform/devices/Ads.h"

#include <cmath>

namespace corvana {

AdPlayer::AdPlayer(QObject* parent) : QObject(parent)
{
    Ads::OnPlayingChanged().Add(this, [this] { Refresh(); });
}

void AdPlayer::Close()
{
    if (RewardedAd* ad = Ads::Playing())
        ad->Close();
}

void AdPlayer::Refresh()
{
    const RewardedAd* ad = Ads::Playing();
    const double left = ad ? ad->SecondsLeft() : 0;
    shown_ = ad != nullptr;
    // Rounds up, so 0.2 s left still shows 1.
    secondsLeft_ = static_cast<int>(std::ceil(left));
    progress_ = 1 - left / RewardedAd::Seconds;

    // Without an ad, left is 0 too, so the frame timer also stops then.
    if (left <= 0)
        countdown_.Cancel();
    else if (!countdown_.IsActive())
        countdown_ = Clock::EveryFrame(this, [this](float) { Refresh(); });
    emit changed();
}

} // namespace corvana
