/*
 * Puts the player short of meat, money, rubies or time and checks the dialogs that offer a way
 * out. Tests that depend on stock call Own after the game has started, because it replaces what
 * BackpackManager holds. The dialogs turn packs and stones from that stock into currency or
 * minutes, so results are read back from the backpack, the wallet and the labels on screen.
 */
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewConfirmSpendRubies.h"
#include "economy/shortage/ViewNotEnough.h"
#include "economy/shortage/ViewSelectTimeStone.h"
#include "inventory/items/BackpackManager.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

namespace corvana {

namespace {

class Shortage : public GameTest {
protected:
    using Code = BacpackItemEnum;
    using Stacks = std::vector<std::pair<Code, int>>;

    // Empties the backpack first, so the given stacks are the whole stock. The pairs hold code
    // then count, while AddConsumable takes the count first.
    static void Own(const Stacks& stacks)
    {
        BackpackManager::Instance->itemsInBackpack.clear();
        for (const auto& [code, count] : stacks)
            BackpackManager::Instance->AddConsumable(count, code);
    }
};

TEST_F(Shortage, PreselectsLargePacksFirstAndAtMostOneExtra)
{
    using enum ViewNotEnough::Type;
    Start();
    // The last column is what is still missing after the preselection, negative for a surplus. For
    // 1,200 meat, one 1K pack leaves 200 and an extra 500 pack gives -300. For 900 money, the 200
    // pack leaves 700 and a single 5K pack brings it to -4,300. Packs of another currency don't
    // count, and a shortfall of zero selects nothing.
    const std::tuple<ViewNotEnough::Type, int, Stacks, int> cases[] = {
        {Meat, 1200, {{Code::Meat500, 3}, {Code::Meat1K, 1}}, -300},
        {Rubies, 30, {{Code::Ruby10, 5}, {Code::Ruby25, 1}}, -5},
        {Rubies, 25, {{Code::Ruby10, 5}}, -5},
        {Money, 300, {{Code::Money200, 1}, {Code::Meat500, 1}}, 100},
        {Money, 900, {{Code::Money200, 1}, {Code::Money5K, 2}}, -4300},
        {Money, 0, {{Code::Money200, 1}}, 0},
    };
    for (const auto& [type, missing, stacks, left] : cases) {
        Own(stacks);
        ViewNotEnough dialog(type, missing);
        EXPECT_EQ(dialog.Logic(), left) << missing;
        dialog.HandleUse();
        EXPECT_EQ(dialog.Count, left) << missing;
    }
}

TEST_F(Shortage, PlayerChangesTheChoiceAndTurnsPacksIntoCurrency)
{
    Start();
    Own({{Code::Meat500, 12}, {Code::Meat1K, 1}, {Code::Meat5K, 2}});
    const BigInt meat = CurrencyManager::Instance->Meat();
    // Needing exactly the balance counts as enough, so no dialog opens.
    EXPECT_TRUE(ViewNotEnough::EnsureEnough(Code::Meat, meat));
    EXPECT_FALSE(Panel<ViewNotEnough>());

    EXPECT_FALSE(ViewNotEnough::EnsureEnough(Code::Meat, meat + 1200));
    Settle();
    EXPECT_EQ(TextOf("missing"), "1,200");
    EXPECT_EQ(TextOf("use"), "Use 1,500");
    EXPECT_FALSE(IsEnabled("pack"));
    Screenshot();

    Click("select");
    EXPECT_EQ(TextOf("ViewSelectResource/use"), "Use 1,500");
    // Counters run from the largest pack down. The 5K packs stand at zero and can't go lower; the
    // single 1K pack is already chosen and can't go higher.
    EXPECT_FALSE(IsEnabled("counter[0]/minus"));
    EXPECT_FALSE(IsEnabled("counter[1]/plus"));
    Screenshot();
    Click("counter[1]/minus");
    // 999 is cut to the 12 packs owned, the letter is refused with a sound, and minus leaves 11.
    Type("counter[2]/input", "999");
    Type("counter[2]/input", "x");
    EXPECT_THAT(Sounds, testing::Contains("UIError"));
    Click("counter[2]/minus");
    Click("ViewSelectResource/use");
    // Confirming the selection spends nothing; the packs go when the first dialog's own button is
    // used.
    EXPECT_EQ(Owned(Code::Meat500), 12);

    // The second click must convert nothing more: 11 x 500 = 5,500 meat, and 1,200 - 5,500 =
    // -4,300.
    DoubleClick("use");
    EXPECT_EQ(CurrencyManager::Instance->Meat(), meat + 5500);
    EXPECT_EQ(Owned(Code::Meat500), 1);
    EXPECT_EQ(Owned(Code::Meat1K), 1);
    EXPECT_EQ(TextOf("missing"), "-4,300");
}

TEST_F(Shortage, WithoutPacksOnlyTheWayToTheShopIsLeft)
{
    StartAt(10);
    int confirmed = 0;
    auto* question = PanelManager::Instance->Open<ViewConfirmSpendRubies>(2500);
    question->onConfirm.Set(question, [&] { ++confirmed; });
    Settle();
    Screenshot();

    ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, 2500);
    Settle();
    EXPECT_TRUE(Shows("notFoundText"));
    EXPECT_FALSE(IsEnabled("use"));
    Screenshot("ViewNotEnough-empty");
    // Leaving for the shop also closes the ruby question underneath, without confirming it.
    Click("getMore");
    EXPECT_FALSE(Panel<ViewNotEnough>());
    EXPECT_FALSE(Panel<ViewConfirmSpendRubies>());
    EXPECT_EQ(confirmed, 0);

    question = PanelManager::Instance->Open<ViewConfirmSpendRubies>(20);
    question->onConfirm.Set(question, [&] { ++confirmed; });
    Settle();
    DoubleClick("ViewConfirmSpendRubies/confirm");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Shortage, WarpStonesLeaveTheBackpackAndTheirMinutesAreHandedOverOnce)
{
    Start();
    Own({{Code::Time5, 1}, {Code::Time10, 4}, {Code::Time30, 3}});
    std::vector<int> handed;
    auto* picker = PanelManager::Instance->Open<ViewSelectTimeStone>(3600);
    picker->onSelected.Set(picker, [&](int minutes) { handed.push_back(minutes); });
    Settle();
    EXPECT_TRUE(TextOf("timeNeed").endsWith("59M 59S"));

    // Two 30-minute stones and one 5-minute stone make 65 minutes, shown as 1H 05M taken off.
    Click("counter[0]/plus");
    Click("counter[0]/plus");
    Click("counter[2]/plus");
    EXPECT_TRUE(TextOf("timeNeed").contains("-1H 05M"));
    Screenshot();
    DoubleClick("use");
    EXPECT_EQ(handed, std::vector{65});
    EXPECT_EQ(Owned(Code::Time30), 1);
    EXPECT_FALSE(BackpackManager::Instance->FindOwned(Code::Time5));
}

} // namespace

} // namespace corvana
