/*
 * Describes a shop card for one egg offer and opens its dialog. Two waits can hold a card back: an
 * ad offer goes by GameData.timeNextEgg, a time kept outside the card, and a paid offer by the
 * card's own lock, which starts when the dialog calls OnBuy.
 */
#include "economy/eggs/EggBuy.h"

#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "economy/eggs/ViewEggBuy.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"

#include <algorithm>

namespace corvana {

QString EggOffer::PriceIcon() const
{
    return eggBuyEnum == EggBuyEnum::Rubies ? UIManager::rubby : UIManager::dollar;
}

ItemLook EggOffer::Look() const
{
    const BackpackPtr egg = BackpackManager::Instance->FindRow(ItemType::Egg, eggClass);
    // Without an egg row of this class the look stays empty, so the picture and the color are
    // those of a default ItemLook.
    return egg ? LookOf(*egg) : ItemLook();
}

void EggBuy::HandleButton()
{
    PanelManager::Instance->Open<ViewEggBuy>(offer_)->OnBuy.Set(this, [this] {
        lock_.Start();
        Refresh();
    });
}

ShopCardFace EggBuy::Describe() const
{
    const ItemLook egg = offer_.Look();
    ShopCardFace face{
        .Title = ClassNameOf(offer_.eggClass),
        .Picture = egg.picture,
        .Price = NumberEncoder::Format(offer_.value),
        .PriceIcon = offer_.PriceIcon(),
        .Rarity = egg.color,
    };
    if (offer_.IsForAd())
        face.OfferForAd({GameData.timeNextEgg}, "Shop.Eggs.ReadyNow");
    else
        face.LockDuring(lock_.Wait());
    return face;
}

} // namespace corvana
