/*
 * Shows the size and price of a pack and confirms the purchase through the opener's callback.
 */
#include "economy/packs/ViewBuyItem.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "economy/shortage/ViewNotEnough.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewBuyItem::Buy()
{
    SoundManager::Play(SoundManager::Yes);
    // The card checked this before opening the dialog, but the balance may have changed since.
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, offer_.Cost))
        return;
    // The purchase comes first so that the UI update sees its result.
    OnPurchaseConfirmation();
    Game::Instance->UpdateUI();
    Close();
}

QString ViewBuyItem::Value() const
{
    return NumberEncoder::Format(offer_.Count);
}

QString ViewBuyItem::Price() const
{
    return NumberEncoder::Format(offer_.Cost);
}

} // namespace corvana
