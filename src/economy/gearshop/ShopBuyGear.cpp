/*
 * Describes the card of one gear offer and opens its dialog. The card keeps no offer of its own:
 * Offer looks up the slot in GameData.ShopFragment by the card's ID each time, and a purchase is
 * recorded there by setting purchased, after which the card no longer opens a dialog.
 */
#include "economy/gearshop/ShopBuyGear.h"

#include "base/Log.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "economy/gearshop/ViewShopBuyGear.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

QString PriceIconOf(const BuyGearCart& offer)
{
    if (offer.buyType == BuyGearEnum::WatchAd)
        return UIManager::watchAd;
    return offer.buyType == BuyGearEnum::Rubbies ? UIManager::rubby : UIManager::dollar;
}

void ShopBuyGear::HandleOpen()
{
    const BuyGearCart* offer = Offer();
    if (!offer || offer->purchased)
        return;
    auto* dialog = PanelManager::Instance->Open<ViewShopBuyGear>(*offer);
    dialog->OnBuy.Set(this, [this, day = GameData.GameNextDayReset] {
        // When the day has turned under the open dialog, the slot holds an offer that has not been bought.
        if (BuyGearCart* bought = Offer(); bought && day == GameData.GameNextDayReset)
            bought->purchased = true;
        Refresh();
    });
}

BuyGearCart* ShopBuyGear::Offer() const
{
    // Null as long as the list has no such slot. The pointer leads into the list itself, so it
    // must not be kept over a refill; the purchase callback asks again for that reason.
    return ID < std::ssize(GameData.ShopFragment) ? &GameData.ShopFragment[ID] : nullptr;
}

ShopCardFace ShopBuyGear::Describe() const
{
    const BuyGearCart* offer = Offer();
    const BackpackPtr item = offer ? BackpackManager::Instance->FindRow(offer->ID) : nullptr;
    if (!item) {
        // The exchange returns the old flag, so this card logs an unknown ID once and not at each
        // refresh.
        if (offer && !std::exchange(reportedUnknown_, true))
            Log::Info(QString("Not Found: %1").arg(offer->ID));
        return {.Pressable = false};
    }

    const ItemLook look = LookOf(*item);
    ShopCardFace face{.Title = item->Name, .Picture = look.picture, .Rarity = look.color, .Puzel = true};
    if (offer->purchased) {
        face.Price = Language::Load("Shop.Fragment.Purchased");
        face.Pressable = false;
        return face;
    }
    // The text and the tone go by the cost and the icon by buyType; they agree because the lots
    // drawn for ads have no price.
    const bool free = offer->cost.IsZero();
    face.Amount = QString("x%1").arg(offer->count);
    face.Price = free ? Language::Load("CheckList.WatchAd") : NumberEncoder::Format(offer->cost);
    face.PriceIcon = PriceIconOf(*offer);
    if (free)
        face.Tone = ShopCardFace::BackgroundOrange;
    return face;
}

} // namespace corvana
