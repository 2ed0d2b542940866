/*
 * Fills the shop from the price tables below and keeps its cards current while it is open. The
 * constructor makes one card per table row or gear slot, in table order. Init and a repeating
 * clock both lead to Update, which renews the daily gear and has the cards in the row models
 * describe themselves again. Other code enters through ShowSection, which finds or opens the shop
 * and has Goto ask the list to scroll.
 */
#include "economy/shop/OpenShop.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "core/time/GameTimeManager.h"
#include "economy/chests/ChestForRuby.h"
#include "economy/chests/FreeChest.h"
#include "economy/chests/LogicFreeChest.h"
#include "economy/chests/ViewChestForRuby.h"
#include "economy/eggs/EggBuy.h"
#include "economy/gearshop/BuyGearManager.h"
#include "economy/gearshop/ShopBuyGear.h"
#include "economy/packs/BuyDollars.h"
#include "economy/packs/BuyMeat.h"
#include "economy/timejump/Jump.h"
#include "economy/timejump/TimeJump.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// A card's ID names its stored wait and is what a purchase reports. The chests report 28 to 31.

// A ruby buys 200 money, as in the daily offers, and more in a larger pack. A player earns about 100 rubies a day.
constexpr PackOffer MoneyOffers[] = {
    {1, 1'000, 5, "packs/money-0"},   {2, 5'000, 22, "packs/money-1"},   {3, 10'000, 40, "packs/money-2"},
    {4, 25'000, 90, "packs/money-3"}, {5, 50'000, 170, "packs/money-4"}, {6, 100'000, 320, "packs/money-5"},
};

// Larger packs give more meat for a ruby: 500 for 10 rubies is 50 each, while 100'000 for 1'200 is
// about 83.
constexpr PackOffer MeatOffers[] = {
    {10, 0, 0, "icons/meat"},          {11, 500, 10, "icons/meat"},          {12, 1'000, 18, "packs/meat-0"},
    {13, 5'000, 80, "packs/meat-1"},   {14, 10'000, 150, "packs/meat-2"},    {15, 25'000, 340, "packs/meat-3"},
    {16, 50'000, 640, "packs/meat-4"}, {17, 100'000, 1'200, "packs/meat-5"},
};

constexpr EggOffer EggOffers[] = {
    {20, EggBuyEnum::Ads, ItemClass::Common, 0},      {21, EggBuyEnum::Money, ItemClass::Common, 5'000},
    {22, EggBuyEnum::Money, ItemClass::Rare, 25'000}, {23, EggBuyEnum::Rubies, ItemClass::Legendary, 400},
    {24, EggBuyEnum::Rubies, ItemClass::Epic, 1'200}, {25, EggBuyEnum::Rubies, ItemClass::Mythical, 3'000},
};

constexpr int ChestPrices[] = {250, ChestForRuby::GoldPrice, ChestForRuby::DiamondPrice};

constexpr JumpOffer JumpOffers[] = {
    {"TimeWrap.Hop", 0, 60, 0, "icons/hourglass"},
    {"TimeWrap.Leap", 200, 180, 1, "icons/warpStone"},
    {"TimeWrap.Voyage", 480, 480, 3, "icons/rocket"},
};

// Keeps a paid jump from earning back its own price in rubies. The minutes are divided first, in
// whole numbers, so 90 minutes would count as one hour. The jump of 480 minutes for 480 rubies
// passes only while RubiesPerHour is below 60. The static_assert below stops the build when an
// offer breaks this, and free offers are exempt.
constexpr bool CostsMoreThanItPaysBack(const JumpOffer& offer)
{
    return offer.price == 0 || offer.price > offer.jumpTime / 60 * Jump::RubiesPerHour;
}
static_assert(std::ranges::all_of(JumpOffers, CostsMoreThanItPaysBack));

} // namespace

void OpenShop::ShowSection(GoToShop section)
{
    auto* shop = PanelManager::Instance->Find<OpenShop>();
    // A shop that is already closing counts as absent, and a new one is opened in its place.
    if (!shop || shop->IsClosing()) {
        SoundManager::Play(SoundManager::Click);
        shop = PanelManager::Instance->Open<OpenShop>();
    }
    shop->Goto(section);
}

void OpenShop::OpenChestForRubies(int price)
{
    PanelManager::Instance->Open<ViewChestForRuby>(ChestForRuby::KindAt(price), price);
}

OpenShop::OpenShop() : freeChest_(new FreeChest)
{
    ID = PanelID;
    CloseSound = SoundManager::PanelClose;
    // The free chest sits in none of the row models, so the shop becomes its parent and deletes
    // it. For the same reason Update does not reach it, and Init refreshes it separately.
    freeChest_->setParent(this);
    for (const int price : ChestPrices)
        chests_->Append(new ChestForRuby(price));
    for (int slot = 0; slot < BuyGearManager::SlotCount; ++slot)
        gear_->Append(new ShopBuyGear(slot));
    for (const EggOffer& offer : EggOffers)
        eggs_->Append(new EggBuy(offer));
    for (const JumpOffer& offer : JumpOffers)
        jumps_->Append(new TimeJump(offer));
    for (const PackOffer& offer : MoneyOffers)
        money_->Append(new BuyDollars(offer));
    for (const PackOffer& offer : MeatOffers)
        meat_->Append(new BuyMeat(offer));
    Clock::Every(this, 1, [this] { Update(); });
    OnOpen.Add(this, [this] { emit opened(); });
}

void OpenShop::Init()
{
    // Close takes this flag back, and each change is followed by UpdateUI.
    GameData.UnlockMeat = true;
    Game::Instance->UpdateUI();
    freeChest_->Refresh();
    Update();
}

void OpenShop::Close()
{
    GameData.UnlockMeat = false;
    Game::Instance->UpdateUI();
    // Ends the free chest's subscription before the panel goes, since the chest is deleted along
    // with the shop.
    LogicFreeChest::Instance->onNewChest.Remove(freeChest_);
    PanelOpen::Close();
}

void OpenShop::Goto(GoToShop section)
{
    // A GoToShop cast from a number may lie outside the enumerators, and such a value is ignored.
    // QML receives the position as a number, such as 2 for FreeChest.
    if (section < GoToShop::BuyRubies || section > GoToShop::BuyMeat)
        return;
    const auto scroll = [this, section] { emit sectionRequested(static_cast<int>(section)); };
    // A list that has only just been made does not know yet where its sections lie.
    if (IsOpened)
        scroll();
    else
        OnOpen.Add(this, scroll);
}

QString OpenShop::ResetTime()
{
    return Language::Format("Shop.Fragment.ReadyIn", Timer::FormatTime(GameTimeManager::GetSecondToResetDay));
}

void OpenShop::Update()
{
    // The day may turn while the shop is open.
    BuyGearManager::Generate();
    // Refresh emits only for a card whose face differs, so a tick without news leaves the cards'
    // bindings alone.
    for (const RowModel* section : {chests_, gear_, eggs_, jumps_, money_, meat_}) {
        for (ShopCard* card : section->Rows<ShopCard>())
            card->Refresh();
    }
    // Makes QML read the reset countdown again.
    emit changed();
}

} // namespace corvana
