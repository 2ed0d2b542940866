/*
 * Plays the caves from the map through the choice of pets to the fight and back. Pets set the
 * fight's damage, kills bring levels, score and coins and cost energy, and a run that ends by time
 * can be resumed from its saved score. DungeonManager holds the current fight, while pets, energy
 * and records live in GameData. Some tests go through the screen, others call the manager directly
 * to reach high levels quickly.
 */
#include "dungeons/CaveTest.h"
#include "dungeons/caves/CavePets.h"
#include "dungeons/caves/DungeonPanel.h"
#include "dungeons/fight/DungeonManager.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"

namespace corvana {

namespace {

class CaveRun : public CaveTest {
protected:
    static DungeonManager& Fight() { return *DungeonManager::instance; }

    void ChoosePet(int slot)
    {
        Click(QString("pet%1").arg(slot));
        Click("SelectBackpackItem/cell[0]");
    }

    // The amount is a percentage, so 100 kills a monster of any size. The wait afterwards covers
    // the change to the next monster, during which hits do not count.
    void KillMonster()
    {
        Fight().AddDamage(Decimal(100));
        Skip(1.3, 0.1);
    }
};

TEST_F(CaveRun, PetsFightUntilTheTimeRunsOutAndTheRunIsResumed)
{
    StartAt(60, [] {
        GivePet(Code::Pet3, 3);
        GivePet(Code::Pet9, 2);
        GivePet(Code::Pet14, 4);
        // The numbers of sticks matter later: two of the strongest let the test see whether a
        // second tap uses one up, and the kind that is not owned must not show a button.
        BackpackManager::Instance->AddConsumable(3, Code::Dynamite25);
        BackpackManager::Instance->AddConsumable(2, Code::Dynamite100);
    });
    EnterCaves();
    EXPECT_FALSE(IsEnabled("cave75"));
    EXPECT_FALSE(Shows("cave125"));
    Screenshot("CaveMap");

    Click("cave25");
    EXPECT_EQ(TextOf("start"), "Start");
    Screenshot("OpenDungeonPanel-empty");
    ChoosePet(0);
    EXPECT_EQ(Fight().Damage, CavePets::In(0)->Damage) << "the first choice counts at once";
    ChoosePet(1);
    ChoosePet(2);
    // A placed pet stores 100 plus its slot as its wearer, so slot 2 becomes 102.
    EXPECT_EQ(CavePets::In(2)->HerosID, 102);
    Screenshot();

    // With the pets' own damage and critical hits out of the way, the numbers are exact. The first
    // monster has 800 hit points, a hit of 200 leaves 600, and a stick of 25 % takes a quarter of
    // what is left, 150, giving 450.
    Fight().DPS = 0;
    Fight().Critical = 0;
    Fight().Damage = 200;
    Click("start");
    Click("caveMonster");
    EXPECT_EQ(TextOf("caveHitPoints"), "600");
    Click("dynamite25");
    EXPECT_EQ(Fight().CurrentMonsterHP, 450);
    EXPECT_FALSE(Shows("dynamite50"));
    Screenshot("CaveFight");

    Tap("dynamite100");
    // The score is the whole seconds left on the monster's clock plus 10, so it has to be noted
    // right after the kill, before more time passes.
    const std::int64_t score = static_cast<int>(Fight().MonsterTime) + 10;
    EXPECT_EQ(Fight().Score, score);
    EXPECT_EQ(GameData.Dungeon.Energy, 149);
    EXPECT_EQ(Owned(Code::DungeonCoin), 1);
    // The dead monster has not been replaced yet, so this stick would hit nothing and must stay in
    // the backpack.
    Tap("dynamite100");
    EXPECT_EQ(Owned(Code::Dynamite100), 1) << "no stick is wasted between monsters";

    Skip(33, 0.5);
    EXPECT_EQ(Fight().monsterStatus, MonsterStatusEnum::TimeOut);
    Click("dynamite100");
    EXPECT_EQ(Owned(Code::Dynamite100), 1);
    Screenshot("CaveFight-timeOut");

    GoBack();
    Click("cave25");
    EXPECT_EQ(TextOf("start"), "Resume");
    Click("start");
    EXPECT_EQ(Fight().Level, 1);
    EXPECT_EQ(Fight().Score, score);
    // The first step back leaves the fight for the map, the second leaves the map for the main
    // screen.
    GoBack();
    GoBack();
    EXPECT_FALSE(CameraManager::Instance->ShowsDungeon());
    EXPECT_TRUE(GameData.ShowMonster);
    EXPECT_FALSE(GameData.ShowDungeon);
}

TEST_F(CaveRun, StartStaysUnderTheFingerWhilePetsAreChosen)
{
    StartAt(60, [] {
        GivePet(Code::Pet3, 3);
        GivePet(Code::Pet9, 2);
    });
    EnterCaves();
    Click("cave25");
    // Positions are taken in scene coordinates, so a shift of any surrounding layout shows up too.
    const auto top = [&](const QString& path) { return Find(path).mapToScene({}).y(); };
    const double start = top("start");
    const double title = top("OpenDungeonPanel/title");
    for (const int slot : {0, 1}) {
        ChoosePet(slot);
        EXPECT_EQ(top("start"), start) << "after pet " << slot;
        EXPECT_EQ(top("OpenDungeonPanel/title"), title) << "after pet " << slot;
    }
    Screenshot("OpenDungeonPanel-twoPets");
}

TEST_F(CaveRun, LevelsGrowAndOnlyTheBestOnePaysCoins)
{
    StartAt(60, [] { GameData.Dungeon.Score = {{25, 23, 23, 4000}}; });
    // Each level adds 1 % compounded: cave 25 starts at 800, so level 1 has 808 and level 100 has
    // 2,163 after the fraction is dropped.
    for (auto [cave, level, hitPoints] : {std::tuple{25, 1, 808}, {25, 100, 2163}, {825, 0, 12200}, {825, 50, 20064}}) {
        Fight().SetCurrentCaveLevel(cave);
        EXPECT_EQ(Fight().CalculateMaxMonsterHP(level), hitPoints);
    }

    // Passing false goes on from the record at level 23, and passing true starts over. The first
    // kill leads to 24, where it then takes three kills to reach 25.
    Fight().Init(25, false);
    for (const int level : {24, 24, 24, 25}) {
        KillMonster();
        EXPECT_EQ(Fight().Level, level);
    }
    EXPECT_EQ(Owned(Code::DungeonCoin), 4);

    // A fresh run starts far below the record, so the kill pays no coin and must not overwrite the
    // record with a lower level.
    Fight().Init(25, true);
    KillMonster();
    EXPECT_EQ(Owned(Code::DungeonCoin), 4);
    EXPECT_EQ(DungeonCaveScoreSave::Find(25)->Level, 24);

    // One point of energy pays for one kill; the next hit leaves the new monster at full health.
    GameData.Dungeon.Energy = 1;
    Fight().Init(50, true);
    KillMonster();
    EXPECT_EQ(Owned(Code::DungeonCoin), 5) << "another cave's record does not count";
    KillMonster();
    EXPECT_EQ(Fight().CurrentMonsterHP, Fight().MaxMonsterHP) << "hits need energy";

    GameData.Dungeon.Energy = 5;
    Fight().AddDamage(Decimal(100));
    // The reset comes while the next monster is still on its way. Had that change not been
    // cancelled, it would bring the fight back to life during the wait.
    Fight().ResetDungeon();
    Skip(2, 0.1);
    EXPECT_EQ(Fight().monsterStatus, MonsterStatusEnum::TimeOut) << "the change of monster was cancelled";
}

TEST_F(CaveRun, EnergyComesBackInWholePeriods)
{
    StartAt(30);
    Dungeon& dungeon = GameData.Dungeon;
    // A point returns every 10 minutes up to 150, and the rest of a period is kept: 205 minutes
    // give 20 points and leave 5. A start time in the future gives nothing and is moved to now,
    // while a full pool leaves its time untouched.
    for (auto [before, minutesAgo, after, minutesKept] :
         {std::tuple{0, 205, 20, 5}, {149, 120, 150, 0}, {7, -30, 7, 0}, {150, 45, 150, 45}}) {
        dungeon.Energy = before;
        dungeon.EnergyReset = Clock::LocalNow().AddMinutes(-minutesAgo);
        DungeonPanel::Instance->UpdateDungeonEnergy();
        EXPECT_EQ(dungeon.Energy, after);
        EXPECT_EQ(dungeon.EnergyReset, Clock::LocalNow().AddMinutes(-minutesKept));
    }
    // The full pool still carries a time 45 minutes old. Unless spending restarts it, four points
    // would come back at once.
    DungeonPanel::UseDungeonEnergy(1);
    EXPECT_EQ(dungeon.EnergyReset, Clock::LocalNow()) << "the clock starts when the pool leaves full";
}

TEST_F(CaveRun, TheMapFollowsTheLevelAndScrollsToTheLastCave)
{
    StartAt(30, [] { GameData.LastDungeonCave = 275; });
    GameData.Level = 300;
    EnterCaves();
    Pass(0.2);
    EXPECT_TRUE(IsEnabled("cave300"));
    // The tolerance of 60 only asks that the last visited cave be near the middle of the view, not
    // at an exact spot.
    EXPECT_NEAR(Find("cave275").mapToScene({}).y(), 385, 60);
    Screenshot("CaveMap-deep");
}

TEST_F(CaveRun, AReplacedPetIsFreeAgainAndTheWeekFreesThemAll)
{
    StartAt(30, [] { CavePets::Place(1, *GivePet(Code::Pet1, 1)); });
    const BackpackPtr first = CavePets::In(1);
    const BackpackPtr second = GivePet(Code::Pet2, 1);
    EnterCaves();
    // Choosing a pet for an occupied slot must release the old one, or it would stay bound to a
    // slot it no longer fills.
    Click("cave25");
    ChoosePet(1);
    EXPECT_EQ(first->HerosID, 0);
    EXPECT_EQ(second->HerosID, 101);

    TurnTheWeek();
    EXPECT_EQ(second->HerosID, 0);
    EXPECT_EQ(Fight().Damage, 0);
    EXPECT_FALSE(Shows("stats/damage"));
}

} // namespace

} // namespace corvana
