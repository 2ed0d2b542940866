/*
 * Runs the panel where the player composes an offer and publishes it. The two pickers fill
 * sellItem and priceItem and set the limits of their counts, and the toggles set the hours.
 * HandleSell then starts Publish, which locks the inputs, waits for the server and ends in
 * OnSellAction. That closes the panel on success, or shows an error and unlocks the inputs for
 * another try.
 */
#include "marketplace/create/ViewOnlineSellItem.h"

#include "core/state/GameData.h"
#include "core/text/IdGenerator.h"
#include "core/text/Language.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/picker/SelectItemToSell.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// The highest price depends on what is asked for: money may run to nine digits, anything else to
// three.
constexpr int MaxMoneyPrice = 999'999'999;
constexpr int MaxOtherPrice = 999;

SelectItemToSell& OpenItemPicker()
{
    SoundManager::Play(SoundManager::Click);
    return *PanelManager::Instance->Open<SelectItemToSell>();
}

} // namespace

ViewOnlineSellItem::ViewOnlineSellItem()
{
    HelpKey = "Help.Marketplace.Sell";
    // Called only when the player presses a toggle, since building the toggles reports no choice.
    toggleTime.OnToggleSelected.Set(this, [this](int number) { HandleTimeSelect(number); });
}

void ViewOnlineSellItem::HandleSelectBuyItem()
{
    SelectItemToSell& picker = OpenItemPicker();
    picker.InitBackpack();
    picker.onSelected.Set(this, [this](BackpackPtr entry) { OnSelectedSellItem(std::move(entry)); });
}

void ViewOnlineSellItem::HandleSelectPriceItem()
{
    SelectItemToSell& picker = OpenItemPicker();
    picker.InitAll();
    picker.onSelected.Set(this, [this](BackpackPtr row) { OnSelectedPriceItem(std::move(row)); });
}

void ViewOnlineSellItem::OnSelectedSellItem(BackpackPtr entry)
{
    sellItem = std::move(entry);
    SellValue.SetActive(true);
    // An item with stars is sold singly, one without by its fragments: 40 of them allow 1 to 40. A
    // count left from an earlier item is clamped to the new range.
    SellValue.SetMinMax(1, sellItem->Stars > 0 ? 1 : sellItem->Fragments);
    emit changed();
}

void ViewOnlineSellItem::OnSelectedPriceItem(BackpackPtr row)
{
    priceItem = std::move(row);
    PriceValue.SetActive(true);
    PriceValue.SetMinMax(1, priceItem->consumableType == ConsumableType::Money ? MaxMoneyPrice : MaxOtherPrice);
    emit changed();
}

void ViewOnlineSellItem::HandleTimeSelect(int number)
{
    SoundManager::Play(SoundManager::Click);
    // Emits nothing; the hours are read when the offer is composed.
    hours = ToggleGroupManager::HoursOf(number);
}

void ViewOnlineSellItem::HandleSell()
{
    SoundManager::Play(CanSell() ? SoundManager::Click : SoundManager::UIError);
    // Publish reads both chosen items, so it must not start unless CanSell agrees.
    if (CanSell())
        Publish();
}

ItemLook ViewOnlineSellItem::GoodsLook() const
{
    // Also runs before an item is chosen, hence the check before Stars is read.
    return Goods{sellItem, SellValue.Count, sellItem ? sellItem->Stars : 0}.Look({});
}

ItemLook ViewOnlineSellItem::PriceLook() const
{
    return Goods{priceItem, PriceValue.Count}.Look({});
}

QString ViewOnlineSellItem::SellBtnText() const
{
    return Language::Load(sending_ ? "UI.Wait" : "UI.Sell");
}

// Needs both sellItem and priceItem, as it reads through them. Each call makes a new ID and a new
// time, so a second try after an error is a new offer.
MarketplaceData ViewOnlineSellItem::ComposeOffer() const
{
    MarketplaceData offer;
    offer.uuID = IdGenerator::GenerateId();
    offer.userID = GameData.userID;
    offer.userName = GameData.userName;
    // Counted in UTC from the moment of the sale: a choice of 24 hours gives the same time
    // tomorrow.
    offer.dateTime = Clock::UtcNow().AddHours(hours);
    offer.itemID = sellItem->ID;
    offer.itemValue = SellValue.Count;
    offer.itemStars = sellItem->Stars;
    offer.itemClass = static_cast<int>(sellItem->ItemClass);
    offer.type = static_cast<int>(sellItem->ItemType);
    offer.priceID = priceItem->ID;
    offer.priceValue = PriceValue.Count;
    return offer;
}

Task<> ViewOnlineSellItem::Publish()
{
    // Composed before the wait, so the offer that is sent and the ID given to onSell belong
    // together.
    const MarketplaceData offer = ComposeOffer();
    errorText.clear();
    // The inputs stay locked during the wait, and the button shows the waiting text.
    SellButtonStatus(false);
    Hold();
    // The owner learns the ID before the server has answered, so the offer may still fail.
    onSell(offer.uuID);
    const ServerStatus status = co_await TradeDesk::Instance->Publish(offer, sellItem);
    // Pairs with Hold above; a return added between the two would have to release as well.
    Release();
    OnSellAction(status);
}

void ViewOnlineSellItem::OnSellAction(ServerStatus status)
{
    if (status == ServerStatus::Success) {
        // The inputs are left locked, as the panel is closing.
        Close();
        return;
    }
    // Any status other than Success and Error gets the second text.
    errorText = status == ServerStatus::Error ? "OnlineShopSell.error" : "OnlineShopSell.errorSerwer";
    SellButtonStatus(true);
}

// Switches the sell button's text and both count fields together, so that a single signal updates
// the whole panel.
void ViewOnlineSellItem::SellButtonStatus(bool active)
{
    sending_ = !active;
    SellValue.SetActive(active);
    PriceValue.SetActive(active);
    emit changed();
}

} // namespace corvana
