/*
 * Checks the monster table, whose rows are computed from a position instead of being stored. Level
 * 0 holds six monsters, later levels ten, and each later level divisible by five has a boss as an
 * eleventh. The tests go from position to monster, from level to first position, and from there to
 * the names of the sprites, terrains and backgrounds, which must exist as pictures. Input outside
 * the table is covered as well.
 */
#include "core/monsters/MonstarsManager.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <set>

using namespace corvana;

TEST(MonsterTable, RowsFollowFromTheirPosition)
{
    // Position -1 reads as the first row and 999,999 as the last. Past level 0, ordinary monsters
    // here have 100 hit points times level + 1 and bosses 1,000 times: level 5 gives its boss
    // 6,000. Coins are level + 1, held at 50 for ordinary monsters and 500 for bosses.
    const struct {
        int position;
        const char* name;
        int level, subLevel, hp, coins, sprite, background;
    } rows[] = {
        {-1, "Antling", 0, 1, 40, 10, 0, 0},
        {5, "Queen Anthraxxa", 0, 6, 500, 500, 5, 0},
        {15, "Antling", 1, 10, 200, 2, 0, 0},
        {56, "Queen Anthraxxa", 5, 0, 6000, 6, 5, 0},
        {57, "Grimnash", 6, 1, 700, 7, 6, 0},
        {1536, "Foragecrawler", 151, 1, 15'200, 50, 0, 1},
        {1637, "Throk Bloodfang", 160, 0, 161'000, 161, 11, 1},
        {6126, "Antling", 601, 1, 60'200, 50, 0, 4},
        {999'999, "Khan Stripedoom", 18'000, 0, 18'001'000, 500, 179, 119},
    };
    for (const auto& row : rows) {
        const Monster monster = MonstarsManager::GetMonster(row.position);
        EXPECT_EQ(monster.Name.toStdString(), row.name);
        EXPECT_EQ(std::tie(monster.Level, monster.SubLevel, monster.MonsterHP, monster.Coins, monster.SpriteID,
                           monster.Background),
                  std::tie(row.level, row.subLevel, row.hp, row.coins, row.sprite, row.background))
            << "position " << row.position;
    }
}

TEST(MonsterTable, LevelsCoverTheTableAndEveryFifthEndsInABoss)
{
    int position = 0;
    for (int level = 0; level <= MonstarsManager::LastLevel; ++level) {
        // The running sum of level sizes must hit the first position of the next level, so a gap
        // or an overlap stops the test at the level where it starts.
        ASSERT_EQ(MonstarsManager::GetFullMonster(level).ID, position);
        position += MonstarsManager::CountOnLevel(level);
        const Monster last = MonstarsManager::GetMonster(position - 1);
        ASSERT_EQ(last.Level, level);
        ASSERT_EQ(last.Type == MonsterType::Boss, level % 5 == 0);
    }
    EXPECT_EQ(position, MonstarsManager::RowCount);
}

TEST(MonsterTable, LevelsPastTheLastCycleThroughPositions)
{
    // Beyond level 18,000 the level number itself serves as the position. The table has 183,606
    // rows, so 183,605 is the last usable number and 183,606 goes back to 18,001.
    for (auto [level, position] : {std::pair{18'001, 18'001}, {183'605, 183'605}, {183'606, 18'001}})
        EXPECT_EQ(MonstarsManager::GetFullMonster(level).ID, position);
}

TEST(MonsterTable, BackgroundsComeRoundInStepWithTheWeather)
{
    // Ids are first held within 0 to 119 and then taken modulo 8: 13 gives 5 and 119 gives 7. Id
    // 120 also gives 7, because it is held at 119 before the division.
    for (auto [id, picture] : {std::pair{-1, 0}, {7, 7}, {8, 0}, {13, 5}, {119, 7}, {120, 7}})
        EXPECT_EQ(MonstarsManager::GetBackgroundSprite(id), QString("backgrounds/%1").arg(picture)) << id;
}

TEST(MonsterTable, TheGroundIsDrawnForTheLandAroundIt)
{
    // Level 50 once stood on an ice rink in the spring meadow.
    const struct {
        int level;
        const char *terrain, *background;
    } scenes[] = {
        {1, "terrains/0-0", "backgrounds/0"},      {50, "terrains/0-1", "backgrounds/0"},
        {151, "terrains/1-6", "backgrounds/1"},    {1201, "terrains/0-0", "backgrounds/0"},
        {18'000, "terrains/7-7", "backgrounds/7"},
    };
    // Backgrounds change every 150 levels, so level 1201 has id 1200 / 150 = 8 and is back at
    // picture 0.
    for (const auto& scene : scenes) {
        const Monster first = MonstarsManager::GetFullMonster(scene.level);
        EXPECT_EQ(MonstarsManager::GetTerrainSprite(first.ID).toStdString(), scene.terrain) << scene.level;
        EXPECT_EQ(MonstarsManager::GetBackgroundSprite(first.Background).toStdString(), scene.background)
            << scene.level;
    }
}

TEST(MonsterTable, EveryMonsterHasItsPictures)
{
    const Platform platform;
    std::set<QString> pictures;
    for (int level = 1; level <= MonstarsManager::LastLevel; ++level) {
        const Monster first = MonstarsManager::GetFullMonster(level);
        // Ten places after the first monster stands the boss on levels that have one, and
        // otherwise the first monster of the next level. On the last level this is exactly the
        // last row, so the sum never leaves the table.
        pictures.insert({MonstarsManager::GetMonsterSprite(first.ID), MonstarsManager::GetMonsterSprite(first.ID + 10),
                         MonstarsManager::GetTerrainSprite(first.ID),
                         MonstarsManager::GetBackgroundSprite(first.Background)});
    }
    for (const QString& picture : pictures)
        EXPECT_TRUE(Pictures::Exists(picture)) << picture.toStdString();

    EXPECT_EQ(MonstarsManager::GetMonsterSprite(MonstarsManager::RowCount), MonstarsManager::emptySprite);
    EXPECT_EQ(MonstarsManager::GetMonsterSpriteID(180), MonstarsManager::emptySprite);
}
