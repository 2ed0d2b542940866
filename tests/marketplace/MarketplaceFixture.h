/*
 * Prepares a player who can trade and wraps the steps that marketplace tests share. Offers reach
 * the test server in two ways: other players post them straight to it through Offer, while the
 * player uses either the panels, with Pick and Choose, or the TradeDesk, with OfferPacks. Units,
 * Pieces and the wallet then tell what a trade moved. Prices are item ids with a count, like the
 * goods, so Money, Meat and Rubies stand beside the swords.
 */
#pragma once

#include "base/Record.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/backpack/BackpackVirtual.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/picker/SelectItemToSell.h"
#include "marketplace/trade/TradeDesk.h"
#include "persistence/requests/AsymmetricEncryption.h"
#include "platform/Clock.h"
#include "support/Belongings.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {

/// A game at a level with the marketplace, and short ways to trade in it.
class MarketplaceFixture : public GameTest {
protected:
    static constexpr int RareSword = 105;
    static constexpr int EpicSword = 111;
    static constexpr int MeatPack = 7002;
    static constexpr int Money = 9000;
    static constexpr int Meat = 9001;
    static constexpr int Rubies = 9002;

    static inline const QString ListPath = "v1/Marketplace/GetSellItem.php";
    static inline const QString SellPath = "v1/Marketplace/SetSellItem.php";
    static inline const QString BuyPath = "v1/Marketplace/BuyItem.php";
    static inline const QString RemovePath = "v1/Marketplace/RemovingSoldItem.php";

    // Counts the units of a stack, with zero when there is none. Single pieces such as a sword
    // with stars are not in it; Pieces counts those, one for a backpack entry.
    static int Units(int id)
    {
        const BackpackPtr stack = Bag().FindStack(id);
        return stack ? stack->Fragments.ToInt() : 0;
    }

    static auto Pieces(int id, int stars)
    {
        return std::ranges::count_if(
            Bag().itemsInBackpack, [&](const BackpackPtr& entry) { return entry->ID == id && entry->Stars == stars; });
    }

    /// With ten meat packs, a sword of three stars, 100 rubies and no meat.
    void StartTrader(const QString& name = "Ann")
    {
        StartAt(30, [&] {
            GameData.userName = name;
            // A stack is added with units and no stars, a single sword with stars and no units.
            Bag().Add(nullptr, MeatPack, 10, 0);
            Bag().Add(nullptr, EpicSword, 0, 3);
            Wallet().SetRubies(100);
            Wallet().SetMeats(0);
        });
    }

    void OpenMarket() { OpenFromCenter("marketplace"); }

    void OpenSellTab()
    {
        OpenMarket();
        Click("OpenOnlineShop/tab1");
    }

    void Choose(const QString& dropdown, int option)
    {
        Click(dropdown);
        Click(QString("option%1").arg(option));
    }

    // The picker has to be open. The cells still belong to its model, so the pointers are for use
    // while it is open.
    static std::vector<BackpackVirtual*> PickerCells()
    {
        const auto* cells = Panel<SelectItemToSell>()->property("cells").value<RowModel*>();
        std::vector<BackpackVirtual*> all;
        for (int index = 0; index < cells->Count(); ++index)
            all.push_back(cells->At<BackpackVirtual>(index));
        return all;
    }

    /// Fills the "goods" or the "asked" side of the new offer.
    void Pick(const QString& side, int id, const QString& count)
    {
        Click(side + "/pick");
        // The item must be among the listed cells, since the result of the search is opened
        // without a check. A filter left in the picker can hide it.
        const auto cells = PickerCells();
        (*std::ranges::find(cells, id, [](const BackpackVirtual* cell) { return cell->item->ID; }))->Open();
        // Choosing a cell leads back to the offer, which has to settle before the count is typed.
        // The count is text, so that tests can also type "4.5" or "x".
        Settle();
        Type(side + "/count", count);
    }

    static MarketplaceData OfferOf(int itemID, int count, int stars, int priceID, int price)
    {
        MarketplaceData offer;
        // The id is built from item, count and price, as in 7002-5-10. Two offers that agree in
        // all three share an id, so offers in one test should differ in one of them.
        offer.uuID = QString("%1-%2-%3").arg(itemID).arg(count).arg(price);
        offer.itemID = itemID;
        offer.itemValue = count;
        offer.itemStars = stars;
        offer.priceID = priceID;
        offer.priceValue = price;
        offer.dateTime = Clock::UtcNow().AddHours(8);
        // Holds the end of the offer, eight hours ahead, as Unix seconds. A test that changes
        // dateTime has to set this again.
        offer.createTime = offer.dateTime.ToUnixSeconds();
        // Class and type come from the item table; an id without a row keeps the defaults.
        if (const BackpackPtr row = Bag().FindRow(itemID)) {
            offer.itemClass = static_cast<int>(row->ItemClass);
            offer.type = static_cast<int>(row->ItemType);
        }
        return offer;
    }

    static void Offer(OtherPlayer& seller, MarketplaceData offer)
    {
        // The offer is a copy, so the seller's name and id can be filled in here. A positive id in
        // the reply means that the server took it.
        offer.userID = seller.Id();
        offer.userName = seller.Card.userName;
        EXPECT_GT(seller.Ask(SellPath, {{"data", AsymmetricEncryption::Encrypt(ToJsonText(offer))}})["id"].ToInt(), 0);
    }

    /// The player offers that many meat packs for 40 meat, without the panels.
    QString OfferPacks(int count)
    {
        MarketplaceData offer = OfferOf(MeatPack, count, 0, Meat, 40);
        offer.userID = GameData.userID;
        offer.userName = GameData.userName;
        // Waits for the server's answer, so the packs have left the backpack when the uuID is
        // returned.
        EXPECT_EQ(Await(TradeDesk::Instance->Publish(offer, Bag().FindStack(MeatPack))), ServerStatus::Success);
        return offer.uuID;
    }

    static void Buy(OtherPlayer& buyer, const QString& uuID)
    {
        EXPECT_EQ(buyer.Ask(BuyPath, {{"uuID", uuID}, {"userID", buyer.Id()}})["Status"], Json("success"));
    }
};

} // namespace corvana
