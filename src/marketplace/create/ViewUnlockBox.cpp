/*
 * Asks the player to pay rubies for a longer offer duration and reports a successful payment
 * through onUnlock. The box changes no duration itself, so an opener that leaves onUnlock unset
 * would take the payment and unlock nothing.
 */
#include "marketplace/create/ViewUnlockBox.h"

#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "economy/shortage/ViewNotEnough.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewUnlockBox::ViewUnlockBox(int hours, int rubies) : hours_(hours), cost(rubies)
{
    HelpKey = "Help.Marketplace.UnlockBox";
    OpenedLevel = 2;
}

void ViewUnlockBox::HandleUnlock()
{
    SoundManager::Play(SoundManager::Click);
    // The callback depends on TryPay returning true, while the box closes in either case. A player
    // who could not pay has to open it again.
    if (ViewNotEnough::TryPay(BacpackItemEnum::Ruby, cost))
        onUnlock();
    Close();
}

QString ViewUnlockBox::Descrition() const
{
    return Language::Format("OnlineShopConfirm.UnlockHour", hours_);
}

QString ViewUnlockBox::CostText() const
{
    return StringExtensions::NumberFormat(cost);
}

} // namespace corvana
