/*
 * Checks the rules of the merge event without its window: how tiles slide and merge, which saved
 * cells are accepted, how energy returns and is spent, and what a prize adds. Boards are loaded
 * from plain cell lists and compared as JSON text, so the order of the cells counts as well as
 * their values. Times are passed in as arguments, which lets the energy cases run without waiting.
 */
#include "base/Record.h"
#include "events/weaponry/Board.h"
#include "events/weaponry/WAEnergy.h"
#include "events/weaponry/WARewards.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using MergeRules = RulesTest;
using Levels = std::array<int, Board::Size>;

/// The cell that is `step` cells away from the edge that tiles move towards, in the second row or column.
QPoint CellBehindFront(Board::Direction direction, int step)
{
    // The entries must stand in the order of the direction's numeric values. For a move to the
    // right, step 0 is (3, 1), the cell at the right edge, and step 1 is (2, 1).
    const std::array cells{QPoint(step, 1), QPoint(3 - step, 1), QPoint(1, step), QPoint(1, 3 - step)};
    return cells[static_cast<int>(direction)];
}

TEST_F(MergeRules, TilesSlideAndMergeOnceFromTheFrontInEveryDirection)
{
    using enum Board::Direction;
    // Levels are listed from the front. 2, 2, 3 gives 3, 3 and not 4, because a tile made by a
    // merge does not merge again in the same move. 3, 3, 3 gives 4, 3, because the front pair goes
    // first.
    const std::pair<Levels, Levels> lines[] = {
        {{1, 1, 1, 1}, {2, 2, 0, 0}}, {{2, 2, 3, 0}, {3, 3, 0, 0}}, {{3, 3, 3, 0}, {4, 3, 0, 0}},
        {{0, 1, 0, 1}, {2, 0, 0, 0}}, {{2, 1, 1, 0}, {2, 2, 0, 0}}, {{0, 0, 1, 2}, {1, 2, 0, 0}},
        {{1, 2, 1, 0}, {1, 2, 1, 0}},
    };
    for (const Board::Direction direction : {Left, Right, Up, Down}) {
        const auto cellsOf = [direction](const Levels& levels) {
            std::vector<WACell> cells;
            for (int step = 0; step < Board::Size; ++step) {
                const QPoint cell = CellBehindFront(direction, step);
                if (levels[step] > 0)
                    cells.push_back({cell.x(), cell.y(), levels[step]});
            }
            return cells;
        };
        for (const auto& [before, after] : lines) {
            Board board;
            board.Load(cellsOf(before), {});
            // The result tells whether anything moved, so the last line, 1, 2, 1, must return
            // false.
            EXPECT_EQ(board.CompressAndMerge(direction), before != after);
            EXPECT_EQ(ToJsonText(board.Cells()), ToJsonText(cellsOf(after)));
        }
    }
}

TEST_F(MergeRules, SavedTilesOffTheBoardOrOnATakenCellAreDropped)
{
    // The two 9s lie off the board and must not count as the highest level either. The second tile
    // at (2, 3) loses to the first, and level 0 at (0, 0) is raised to 1.
    const std::vector<WACell> saved{{4, 0, 9}, {0, -1, 9}, {2, 3, 4}, {2, 3, 1}, {0, 0, 0}};
    Board board;
    board.Load(saved, {});
    EXPECT_EQ(ToJsonText(board.Cells()), R"([{"X":2,"Y":3,"Level":4},{"X":0,"Y":0,"Level":1}])");
    EXPECT_EQ(Board::HighestLevel(saved), 4);
}

TEST_F(MergeRules, AnImpossibleSavedLevelStillHasALabel)
{
    Board board;
    board.Load({{0, 0, 2'000'000'000}}, {});
    // This is 2 to the power 31, one more than a signed 32-bit int can hold.
    EXPECT_EQ(CellItem::LabelOf(board.Cells().at(0).Level), 2'147'483'648);
}

TEST_F(MergeRules, EnergyReturnsInWholePeriodsUpToTheMaximum)
{
    struct Case {
        int energy, secondsAway, expectedEnergy, resetMovesBy;
    };
    const DateTime start = Clock::UtcNow();
    // A period is 900 seconds. After 10,900 seconds 12 periods are complete, so the reset time
    // moves by 10,800 and the 100 left over still count, while 95 + 12 is cut to 100. Energy above
    // the maximum is left alone, and a clock that went back pulls the reset time back with it.
    for (const Case& test : {Case{99, 899, 99, 0},
                             {99, 900, 100, 900},
                             {40, 36'000, 80, 36'000},
                             {95, 10'900, 100, 10'800},
                             {130, 5000, 130, 0},
                             {40, -5000, 40, -5000}}) {
        WAData event;
        event.Energy = test.energy;
        event.EnergyReset = start;
        WAEnergy.Regenerate(event, start.AddSeconds(test.secondsAway));
        EXPECT_EQ(event.Energy, test.expectedEnergy) << test.secondsAway;
        EXPECT_EQ(event.EnergyReset, start.AddSeconds(test.resetMovesBy)) << test.secondsAway;
    }
}

TEST_F(MergeRules, TheEnergyClockStartsWhenEnergyFallsBelowTheMaximum)
{
    const DateTime now = Clock::UtcNow();
    WAData event;
    event.Energy = 106;
    // 105 is still above the maximum, so no period starts. The next step to 95 starts it, and
    // spending more a minute later does not restart it: 900 - 60 = 840. Energy stops at 0 rather
    // than going negative.
    WAEnergy.Spend(event, 1, now);
    EXPECT_TRUE(event.EnergyReset.IsUnset());
    WAEnergy.Spend(event, 10, now);
    WAEnergy.Spend(event, 200, now.AddSeconds(60));
    EXPECT_EQ(event.Energy, 0);
    EXPECT_EQ(WAEnergy.SecondsToNextPoint(event, now.AddSeconds(60)), 840);
}

TEST_F(MergeRules, EachKindOfPrizeIsGrantedAndDescribed)
{
    using enum BacpackItemEnum;
    RewardRows rows;
    for (const ItemData prize : {ItemData{Time15, 2}, {Ruby, 5}, {EggLegendary, 1}, {WAEnergy, 10}, {EpicFragment, 2}})
        prize.ClaimReward(rows);

    // The rows are read by index below, so the test must stop here if the count is wrong. Because
    // the rubies add no row, row 1 is the egg and row 3 the fragment; row 0 holds 2 x 15 = 30.
    ASSERT_EQ(rows.size(), 4u) << "rubies have no row";
    EXPECT_EQ(rows[0].Value, 30);
    EXPECT_EQ(rows[1].RewardType, RewardTypeEnum::Card);
    EXPECT_EQ(rows[3].RewardClass, ItemClass::Epic);
    EXPECT_EQ(backpack.FindOwned(Ruby)->Fragments, 5);
    EXPECT_EQ(backpack.FindOwned(EggLegendary)->Fragments, 1);
    EXPECT_EQ(GameData.wAData->Energy, 110);
}

} // namespace
} // namespace corvana
