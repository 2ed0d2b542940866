/*
 * Offers one upgrade at a price: a confirmation checks the balance, lets the opener carry out the
 * upgrade and then closes the panel.
 */
#include "economy/managers/ViewManagerInfo.h"

#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/items/BackpackManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewManagerInfo::ViewManagerInfo(Content content) : content_(std::move(content))
{
    OpenedLevel = 2;
}

void ViewManagerInfo::HandleUpdate()
{
    SoundManager::Play(SoundManager::Click);
    // If the currency falls short, the method ends here without running the callback or closing
    // the panel.
    if (!ViewNotEnough::EnsureEnough(content_.PriceMoney, content_.cost))
        return;
    onConfirmUpdate();
    Close();
}

QString ViewManagerInfo::PriceIcon() const
{
    return BackpackManager::GetSprite(content_.PriceMoney);
}

bool ViewManagerInfo::IsAffordable() const
{
    return CurrencyManager::Instance->Money() >= content_.cost;
}

} // namespace corvana
