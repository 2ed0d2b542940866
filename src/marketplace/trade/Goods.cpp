/*
 * Moves one side of an offer into or out of the player's hands, and draws it. On receipt the item
 * code decides the way: money and meat go to the wallet, rubies do so only as a claimed price,
 * gear and its fragments go in by catalogue ID and other stacks by item code. Receive, CanPay and
 * Pay need a row, so it must be checked first.
 */
#include "marketplace/trade/Goods.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"

namespace corvana {

namespace {

/// Eggs and the fragments of eggs and classes have no reward row.
RewardRows DescribeConsumable(const Backpack& item, const Decimal& amount)
{
    switch (item.consumableType) {
    case ConsumableType::Ruby:
        return {{RewardTypeEnum::RubiesPack, ItemClass::Common, item.ID, amount}};
    case ConsumableType::Money:
        return {{RewardTypeEnum::CashPack, ItemClass::Common, item.ID, amount}};
    case ConsumableType::Meat:
        return {{RewardTypeEnum::MeatPack, ItemClass::Common, item.ID, amount}};
    case ConsumableType::TimeStone:
        return {{RewardTypeEnum::Time, ItemClass::Common, 0, amount}};
    default:
        return {};
    }
}

/// A built piece has the same code as its fragments, and is never a payment.
BackpackPtr StackToPayFrom(BacpackItemEnum code)
{
    for (const BackpackPtr& entry : BackpackManager::Instance->itemsInBackpack) {
        if (entry->Image == code && entry->Stars == 0)
            return entry;
    }
    return nullptr;
}

} // namespace

Goods Goods::OfferedIn(const MarketplaceData& offer)
{
    return {BackpackManager::Instance->FindRow(offer.itemID), offer.itemValue, offer.itemStars};
}

Goods Goods::AskedIn(const MarketplaceData& offer)
{
    return {BackpackManager::Instance->FindRow(offer.priceID), offer.priceValue, offer.princeStars};
}

bool Goods::IsSound() const
{
    // A built piece may have an amount of 0, while fragments and units need at least 1: gear with
    // 2 stars and amount 0 passes, the same row with 0 stars and amount 0 does not.
    return Row && Amount >= 0 && (Stars > 0 ? Row->IsGear() : Amount >= 1);
}

RewardRows Goods::Receive(Origin origin) const
{
    const bool onlyAdd = origin != Origin::Bought;
    if (Row->Image == BacpackItemEnum::Meat) {
        CurrencyManager::Instance->AddMeat(Amount, onlyAdd);
        return {{RewardTypeEnum::Meat, ItemClass::Common, 0, Amount}};
    }
    if (Row->Image == BacpackItemEnum::Money) {
        CurrencyManager::Instance->AddDollars(Amount.ToBig(), onlyAdd);
        Game::Instance->UpdateUI();
        return {{RewardTypeEnum::Money, ItemClass::Common, 0, Amount}};
    }
    // A price in rubies left the buyer's wallet, and goes into the seller's; rubies on offer are a backpack stack.
    if (Row->Image == BacpackItemEnum::Ruby && origin == Origin::Claimed) {
        CurrencyManager::Instance->AddRubies(Amount.ToLong());
        return DescribeConsumable(*Row, Amount);
    }
    if (Stars > 0 || Row->Image <= BacpackItemEnum::EndWeapon) {
        // Without rows, fragments that merely come back do not count for the check lists.
        RewardRows rows;
        BackpackManager::Instance->Add(origin == Origin::Returned ? nullptr : &rows, Row->ID, Amount, Stars);
        return rows;
    }
    BackpackManager::Instance->AddConsumable(Amount.ToInt(), Row->Image);
    return DescribeConsumable(*Row, Amount);
}

bool Goods::CanPay() const
{
    if (CurrencyManager::IsCurrency(Row->Image))
        return CurrencyManager::Instance->HasEnoughCurrency(Row->Image, Amount.ToBig());
    // One entry must cover the whole amount: with 10 needed, a first match holding 6 fails,
    // whatever a later entry holds.
    const BackpackPtr stack = StackToPayFrom(Row->Image);
    return stack && stack->Fragments >= Amount;
}

void Goods::Pay() const
{
    if (CurrencyManager::IsCurrency(Row->Image)) {
        CurrencyManager::Instance->Spend(Row->Image, Amount.ToBig());
        return;
    }
    // Found by the same rule as in CanPay, so the entry that was checked is the one that pays
    // while the backpack is unchanged.
    BackpackManager::Instance->RemoveFragments(StackToPayFrom(Row->Image), Amount);
    BackpackManager::Instance->CheckNew();
}

Decimal Goods::ShownAmount() const
{
    // With 3 stars and amount 0 this gives 1, shown as x1; without stars an amount of 0 stays 0.
    return Stars > 0 && Amount <= 0 ? 1 : Amount;
}

ItemLook Goods::Look(const QString& count) const
{
    if (!Row)
        return {};
    // A copy, since the row is the shared catalogue entry and must keep its own stars and
    // fragments.
    Backpack sample = *Row;
    sample.Stars = Stars;
    // A built piece is drawn with no fragments and a stack with one, so the amount affects only
    // the count and not the rest of the look.
    sample.Fragments = Stars > 0 ? 0 : 1;
    ItemLook look = LookOf(sample);
    look.count = count;
    look.isNew = false;
    return look;
}

ItemLook Goods::Look() const
{
    return Look("x" + NumberEncoder::FormatNumber(ShownAmount()));
}

} // namespace corvana
