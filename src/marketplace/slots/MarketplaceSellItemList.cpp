/*
 * Builds the player's sell slots, one per entry of SellSlot::Costs, and fills them from the sale
 * records and the offers still being published. Records come first and publishing offers take the
 * slots after them.
 */
#include "marketplace/slots/MarketplaceSellItemList.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/slots/SellSlot.h"
#include "marketplace/trade/TradeDesk.h"

namespace corvana {

namespace {

/// A record keeps no server number, so the offer's ID is 0.
MarketplaceData OfferOf(const SBackpack& own)
{
    MarketplaceData offer;
    offer.uuID = own.uuID;
    // The record belongs to this player, so the seller comes from GameData. This is what makes a
    // row treat the offer as an own one and lead to withdrawing it.
    offer.userID = GameData.userID;
    offer.userName = GameData.userName;
    offer.dateTime = own.EndTime;
    offer.itemID = own.sell.itemID;
    offer.itemValue = own.sell.Value;
    offer.itemStars = own.sell.Stars;
    offer.priceID = own.get.itemID;
    offer.priceValue = own.get.Value;
    offer.princeStars = own.get.Stars;
    return offer;
}

} // namespace

void MarketplaceSellItemList::Init()
{
    // Slots are made once; later calls leave them as they are.
    if (sellSlots.Count() > 0)
        return;
    const std::vector<SBackpack>& records = BackpackManager::Instance->itemsToSell;
    for (int id = 0; id < std::ssize(SellSlot::Costs); ++id) {
        auto* slot = new SellSlot(id);
        // Links each slot to the one after it: slot 0 gets slot 1 as nextSlot.
        if (id > 0)
            sellSlots.At<SellSlot>(id - 1)->nextSlot = slot;
        // With 2 records, slot 3 takes the publishing entry 1; past the end of that list, value
        // gives a default. A record whose item has no row leaves its slot unfilled, yet still
        // occupies it.
        if (id >= std::ssize(records))
            slot->Reserve(TradeDesk::Instance->Publishing().value(id - std::ssize(records)));
        else if (BackpackManager::Instance->FindRow(records[id].sell.itemID))
            slot->Set(OfferOf(records[id]));
        sellSlots.Append(slot);
    }
}

} // namespace corvana
