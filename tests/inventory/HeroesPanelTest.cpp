/*
 * Plays through the heroes panel in the running game: hiring with coins and rubies, then dressing
 * a hero by hand and automatically. The start callback prepares the wallet or heroes, clicks do
 * the rest, and results are read from the hero list, the wallet and GameData. Gear is linked from
 * both sides, the hero's slot and the entry's HerosID, so the second test checks both.
 */
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/heroes/ViewHero.h"
#include "inventory/items/BackpackManager.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

class HeroesPanel : public GameTest {
protected:
    static Hero& HeroNumber(int id) { return *HeroesManager::Instance->Find(id); }

    static BackpackPtr GiveGear(ItemType type, ItemClass itemClass)
    {
        BackpackManager& backpack = *BackpackManager::Instance;
        backpack.AddRandomGearToBackBack(nullptr, type, itemClass);
        return backpack.itemsInBackpack.back();
    }
};

TEST_F(HeroesPanel, HiringRevealsTheNextHeroAndTheButtonsFollowTheWallet)
{
    StartAt(3, [] { CurrencyManager::Instance->SetCoins(260); });
    CurrencyManager& wallet = *CurrencyManager::Instance;
    Click("menuHeroes");
    EXPECT_EQ(CountOf("buy"), 3);
    Screenshot("OpenHerosPanel-new");
    // A hero who has not been hired cannot be opened.
    Click("hero1/open");
    EXPECT_FALSE(Panel<ViewHero>());

    const Decimal damage = GameData.Damage;
    Click("hero1/buy");
    Click("hero1/buy");
    // The price grows by half, so two levels cost 100 + 150 and leave 10 of the 260 coins, too few
    // for a third.
    EXPECT_EQ(GameData.SpendDollars, 250);
    EXPECT_EQ(GameData.Damage, damage + 10);
    EXPECT_EQ(TextOf("hero2/damage"), "???");
    EXPECT_FALSE(IsEnabled("hero1/buy"));
    EXPECT_FALSE(IsEnabled("hero11/buy"));

    // Rubies alone are enough for the hero who is paid in them.
    wallet.SetRubies(5'000);
    // The balance was set directly, so time has to pass before the buttons are tried.
    Pass(1.1);
    EXPECT_FALSE(Shows("hero1/padlock"));
    Click("hero11/buy");
    EXPECT_EQ(HeroNumber(11).Count, 1);
    EXPECT_EQ(wallet.Rubies(), 0);

    wallet.SetCoins(20'000);
    Pass(1.1);
    Click("hero12/buy");
    // One purchase brings hero 12 to 2, because the player starts with this hero at level 1.
    EXPECT_EQ(HeroNumber(12).Count, 2);
    Click("hero2/buy");
    Pass(1);
    Screenshot();
    Click("hero11/buy");
    ASSERT_TRUE(Panel<ViewNotEnough>());
    // The first level took all 5,000 rubies. The second costs 7,500, and with an empty wallet the
    // whole price is missing.
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 7'500);
    EXPECT_EQ(HeroNumber(11).Count, 1);
}

TEST_F(HeroesPanel, GearIsWornByOneHeroAtATimeAndSurvivesARestart)
{
    StartAt(3, [] { HeroNumber(1).Count = 1; });
    const BackpackPtr knife = GiveGear(ItemType::Knife, ItemClass::Common);
    const BackpackPtr sword = GiveGear(ItemType::Sword, ItemClass::Epic);
    const BackpackPtr taken = GiveGear(ItemType::Sword, ItemClass::Mythical);
    const BackpackPtr pet = GiveGear(ItemType::Pet, ItemClass::Legendary);
    taken->HerosID = 1;
    HeroNumber(1).WeaponID = taken->OID;
    // No entry has this OID. Opening the hero must clear such a dangling slot to 0.
    HeroNumber(12).ShieldID = 999;
    // Hero 1's sword was linked by hand without a recalculation, so its damage is not in the total
    // yet and is added here.
    const Decimal bare = GameData.Damage + taken->Damage;

    Click("menuHeroes");
    Click("hero12/open");
    EXPECT_EQ(HeroNumber(12).ShieldID, 0);
    Click("ViewHero/weapon");
    Click("SelectBackpackItem/cell[0]");
    EXPECT_EQ(knife->HerosID, 12);
    EXPECT_EQ(GameData.Damage, bare + knife->Damage);

    // The second click must change nothing. The choice replaces the knife with the Epic sword and
    // leaves the better Mythical one with hero 1.
    Click("automatic");
    Click("automatic");
    EXPECT_EQ(knife->HerosID, 0);
    EXPECT_EQ(taken->HerosID, 1);
    EXPECT_EQ(HeroNumber(12).WeaponID, sword->OID);
    EXPECT_EQ(GameData.Damage, bare + sword->Damage + pet->Damage);
    Screenshot();

    Click("ViewHero/pet");
    Click("SelectBackpackItem/remove");
    EXPECT_EQ(pet->HerosID, 0);
    EXPECT_EQ(GameData.Damage, bare + sword->Damage);
    Restart();
    // The total is worked out anew after the restart, so it matches only if the links were saved.
    EXPECT_EQ(GameData.Damage, bare + sword->Damage);
}

} // namespace
} // namespace corvana
