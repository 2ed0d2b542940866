/*
 * Subscribes to ad loads first, then checks for a loaded ad and requests one only if there is
 * none.
 */
#include "shell/ads/AdOffer.h"

#include "shell/ads/AdManager.h"

namespace corvana {

AdOffer::AdOffer(QObject* parent) : QObject(parent)
{
    AdManager* ads = AdManager::Instance;
    if (!ads)
        return;
    ads->SetupUI(this, [this] {
        ready_ = true;
        emit changed();
    });
    ready_ = ads->IsAdLoaded();
    if (!ready_)
        ads->LoadAd();
}

} // namespace corvana
