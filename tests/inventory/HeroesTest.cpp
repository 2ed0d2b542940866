/*
 * Checks hero prices, the player's total power and the heroes' texts and portraits by calling the
 * rules directly. Power takes two calls in order: HeroesUpdateAttributes, then
 * CalculateAttackPower, which leaves the sums in GameData.
 */
#include "core/text/Language.h"
#include "platform/Pictures.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using Heroes = RulesTest;

TEST_F(Heroes, PriceIsDiscountedFirstThenGrowsByHalfAndTruncates)
{
    // Truncation happens at every level: hero 1 goes 100, 150, 225, 337, and then 337 * 1.5 =
    // 505.5 gives 505. Rounding once at the end would give 506.
    for (auto [id, level, discount, price] :
         {std::array{1, 0, 0, 100}, {1, 3, 0, 337}, {1, 4, 0, 505}, {2, 1, 10, 6750}, {11, 0, 10, 4500}}) {
        GameData.ReduceCostItem = discount;
        heroes.Find(id)->Count = level;
        EXPECT_EQ(heroes.Find(id)->UpdatePrice(), price) << "hero " << id << " at level " << level;
    }
}

TEST_F(Heroes, PowerIsTheSumOfOwnedHeroesAndWhatTheyWear)
{
    backpack.Add(nullptr, 1007, 0, 2);
    backpack.Add(nullptr, 1, 0, 4);
    Hero& veteran = *heroes.Find(12);
    veteran.Count = 3;
    veteran.ShieldID = backpack.itemsInBackpack[0]->OID;
    // An OID that nobody owns adds nothing and must not break the sum.
    veteran.PetID = 77777;
    heroes.Find(1)->WeaponID = backpack.itemsInBackpack[1]->OID;

    heroes.HeroesUpdateAttributes();
    heroes.CalculateAttackPower();

    // Hero 1 has not been hired, so the knife in that slot is left out: 10 to begin with plus
    // three levels of 8000.
    EXPECT_EQ(GameData.Damage, 10 + 3 * 8000);
    EXPECT_EQ(GameData.DPS, 3 * 1600 + 2 * 20);
    EXPECT_EQ(GameData.Defense, 2 * 21);
    EXPECT_FLOAT_EQ(GameData.Critical, 0.056f);
}

TEST_F(Heroes, EachHasTextsAndAPortrait)
{
    for (const Hero& hero : heroes.heroList) {
        EXPECT_FALSE(Language::Load(hero.Name).isEmpty() || Language::Load(hero.Description).isEmpty()) << hero.ID;
        EXPECT_TRUE(Pictures::Exists(heroes.GetHeroIcon(hero.ID))) << hero.ID;
    }
    EXPECT_TRUE(heroes.GetHeroIcon(0).isEmpty());
    EXPECT_TRUE(heroes.GetHeroIcon(13).isEmpty());
}

} // namespace
} // namespace corvana
