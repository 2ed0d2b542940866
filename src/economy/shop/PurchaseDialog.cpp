#include "economy/shop/PurchaseDialog.h"

#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "platform/Clock.h"
#include "shell/ads/AdManager.h"
#include "shell/look/ColorClass.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

PurchaseDialog::PurchaseDialog()
{
    OpenedLevel = 2;
    Clock::Every(this, 1, [this] { emit changed(); });
}

void PurchaseDialog::Close()
{
    PanelOpen::Close();
    if (!buy)
        SoundManager::Play(SoundManager::Close);
}

bool PurchaseDialog::PayWith(BacpackItemEnum currency, const BigInt& price)
{
    if (!ViewNotEnough::EnsureEnough(currency, price))
        return false;
    if (currency == BacpackItemEnum::Ruby)
        CurrencyManager::Instance->SpendRubies(price.ToLong());
    else
        CurrencyManager::Instance->SpendMoney(price);
    return true;
}

ItemLook PurchaseDialog::PrizeLook(const QString& picture, ItemClass itemClass, const QString& amount,
                                   const QString& name)
{
    return {
        .picture = picture,
        .color = ColorClass::GetClassColor(itemClass),
        .frameColor = ColorClass::GetClassFColor(itemClass),
        .count = amount,
        .name = name,
    };
}

void PurchaseDialog::WatchAdFor(std::function<void()> grant, std::optional<AdEventType> place)
{
    const auto reward = [this, grant = std::move(grant)] {
        grant();
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
        emit changed();
    };
    AdManager::Instance->Watch(this, reward, place);
}

void TrackPurchase(int productID)
{
    AnalyticsService::Instance->Send(TrackingEventType::Other, GameData.userID, productID);
}

} // namespace corvana
