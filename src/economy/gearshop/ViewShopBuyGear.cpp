/*
 * Sells a single offer from the gear shop. HandleBuy picks the way of paying, an advertisement or
 * the wallet, and both ways end in Buy, which reports the sale, grants the fragments, shows them
 * and closes the dialog. The other methods word the offer and its catalogue row for QML.
 */
#include "economy/gearshop/ViewShopBuyGear.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "core/time/GameTimeManager.h"
#include "economy/gearshop/ShopBuyGear.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

// The row is looked up once and then dereferenced without a check by Look, ClassName and Stats,
// which is why the item has to exist.
ViewShopBuyGear::ViewShopBuyGear(const BuyGearCart& offer)
    : buyGearItem(offer), item(BackpackManager::Instance->FindRow(offer.ID))
{
}

void ViewShopBuyGear::Init()
{
    SoundManager::Play(SoundManager::Open);
}

void ViewShopBuyGear::HandleBuy()
{
    if (IsForAd())
        WatchAdFor([this] { Buy(); }, AdEventType::FreeCard);
    else if (ViewNotEnough::TryPay(IsForRubies() ? BacpackItemEnum::Ruby : BacpackItemEnum::Money,
                                   buyGearItem.cost.ToBig()))
        Buy();
}

void ViewShopBuyGear::Buy()
{
    // The listener hears of the sale before anything is granted and while the dialog is still
    // open.
    OnBuy();
    RewardRows rows;
    BackpackManager::Instance->AddItemToBackBack(&rows, buyGearItem.count, item);
    RewardListManager::Instance->ShowRewards(rows);
    SoundManager::Play(SoundManager::CashRegisterPurchase);
    // Set ahead of Close, so that whatever runs on closing already finds the purchase marked.
    buy = true;
    Close();
}

QString ViewShopBuyGear::OfferAvailable()
{
    return Language::Format("StoreBuyFragments.AvailableFor", Timer::FormatTime(GameTimeManager::GetSecondToResetDay));
}

ItemLook ViewShopBuyGear::Look() const
{
    ItemLook look = LookOf(*item);
    look.count = QString("x%1").arg(buyGearItem.count);
    return look;
}

QString ViewShopBuyGear::ClassName() const
{
    return ClassNameOf(item->ItemClass);
}

QVariantList ViewShopBuyGear::Stats() const
{
    QVariantList stats;
    const auto add = [&stats](const char* icon, const Decimal& value, const QString& text) {
        // A stat of zero gets no line, so the list may hold fewer than four entries or none.
        if (!value.IsZero())
            stats.append(QVariantMap{{"icon", icon}, {"text", text}});
    };
    // The stored chance is a fraction: 0.5 becomes 50 and reads "50%".
    const Decimal criticalPercent = Decimal::FromFloat(item->BaseCritical * 100);
    add("icons/damage", item->BaseDamage, NumberEncoder::FormatNumber(item->BaseDamage));
    add("icons/dps", item->BaseDPS, NumberEncoder::FormatNumber(item->BaseDPS));
    add("icons/critical", criticalPercent, criticalPercent.ToString() + "%");
    add("icons/defence", item->BaseDefence, NumberEncoder::FormatNumber(item->BaseDefence));
    return stats;
}

QString ViewShopBuyGear::Cost() const
{
    return NumberEncoder::Format(buyGearItem.cost);
}

QString ViewShopBuyGear::IconCost() const
{
    return PriceIconOf(buyGearItem);
}

} // namespace corvana
