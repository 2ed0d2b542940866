/*
 * Sells meat packs through PackCard, but sends a card with a cost of 0 to an ad dialog instead of
 * the ruby dialog. Both routes end in PackCard::HandlePurchaseConfirmation, which hands over the
 * pack.
 */
#include "economy/packs/BuyMeat.h"

#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "economy/packs/ViewMeatWatchAd.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

namespace {

constexpr PackCard::Pack MeatPacks[] = {
    {500, BacpackItemEnum::Meat500, 500, ItemClass::Common},
    {1'000, BacpackItemEnum::Meat1K, 1'000, ItemClass::Common},
    {5'000, BacpackItemEnum::Meat5K, 5'000, ItemClass::Rare},
    {10'000, BacpackItemEnum::Meat10K, 10'000, ItemClass::Rare},
    {25'000, BacpackItemEnum::Meat25K, 25'000, ItemClass::Legendary},
    {50'000, BacpackItemEnum::Meat50K, 50'000, ItemClass::Epic},
    {100'000, BacpackItemEnum::Meat100K, 100'000, ItemClass::Epic},
};

} // namespace

BuyMeat::BuyMeat(const PackOffer& offer) : PackCard(offer, "meat_buy", RewardTypeEnum::Meat, MeatPacks) {}

void BuyMeat::HandleOpen()
{
    if (offer_.Cost == 0)
        HandleWatchAd();
    else
        PackCard::HandleOpen();
}

void BuyMeat::HandleWatchAd()
{
    auto* dialog = PanelManager::Instance->Open<ViewMeatWatchAd>();
    // With a cost of 0 the confirmation spends 0 rubies and starts no purchase lock. The wait
    // between ads is kept in GameData.timeShopMeat, which the dialog sets.
    dialog->OnWatchConfirmation.Set(this, [this] { HandlePurchaseConfirmation(); });
}

ShopCardFace BuyMeat::Describe() const
{
    ShopCardFace face = PackCard::Describe();
    if (offer_.Cost == 0) {
        // The ad pays its own meat besides the pack, so a free card for 500 is titled with 500 +
        // 250 = 750.
        face.Title = NumberEncoder::Format(offer_.Count + ViewMeatWatchAd::ForWatchAd);
        face.OfferForAd({GameData.timeShopMeat}, "Shop.BuyMeat.ReadyNow");
    }
    return face;
}

} // namespace corvana
