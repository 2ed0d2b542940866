/*
 * Turns waits into price texts, and announces a card's new face only when it differs from the
 * last.
 */
#include "economy/shop/ShopCard.h"

#include "core/text/Language.h"
#include "shell/look/UIManager.h"

namespace corvana {

void ShopCardFace::LockDuring(const Cooldown& wait)
{
    if (!wait.IsRunning())
        return;
    Price = wait.Left();
    PriceIcon.clear();
    Pressable = false;
}

// Pressable is left alone, so a running wait does not block the press as LockDuring does.
void ShopCardFace::OfferForAd(const Cooldown& wait, const QString& readyKey)
{
    const bool waiting = wait.IsRunning();
    Price = waiting ? wait.Left() : Language::Load(readyKey);
    PriceIcon = waiting ? UIManager::time : UIManager::watchAd;
    Tone = waiting ? BackgroundBlue : BackgroundOrange;
}

void ShopCard::Refresh()
{
    // The exchange stores the new face before changed() goes out, so listeners already read it.
    if (const ShopCardFace face = Describe(); std::exchange(face_, face) != face)
        emit changed();
}

} // namespace corvana
