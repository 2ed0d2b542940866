/*
 * Builds the achievements from a fixed table and feeds them progress by two routes. Reports from
 * the game reach AddAchievement, which adds an amount to one record, while a one-second timer runs
 * SetAchievement, which overwrites six records with totals from GameData. Both routes find their
 * record by ID, so the order of the table is free to differ from the enum.
 */
#include "events/achievements/AchievementManager.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "platform/Clock.h"
#include "platform/Phrases.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace {

struct AchievementRow {
    AchievementEnum ID;
    const char* NameKey;
    // One threshold per star, in rising order, since only the next one is ever compared. A row
    // with fewer than five values would be padded with zeros, and those stars would be due at
    // once.
    std::array<int, 5> Thresholds;
};

// Every ID that SetAchievement names needs a row here, because it uses Find's result without a
// null test.
constexpr AchievementRow AchievementTable[] = {
    {AchievementEnum::TapMonster, "Achievement/TapMonsters", {2'000, 10'000, 75'000, 500'000, 1'000'000}},
    {AchievementEnum::KillMonster, "Achievement/DefeatMonsters", {1'000, 10'000, 100'000, 1'000'000, 10'000'000}},
    {AchievementEnum::Online, "Achievement/TimePlayed", {3'600, 21'600, 59'940, 300'000, 1'200'000}},
    {AchievementEnum::CollectMoney, "Achievement/CollectMoney", {5'000, 50'000, 500'000, 5'000'000, 50'000'000}},
    {AchievementEnum::SpendMoney, "Achievement/SpendMoney", {5'000, 50'000, 500'000, 5'000'000, 50'000'000}},
    {AchievementEnum::CollectMeat, "Achievement/GatherMeat", {2'500, 25'000, 250'000, 2'500'000, 25'000'000}},
    {AchievementEnum::SpendMeat, "Achievement/UseMeat", {2'500, 25'000, 250'000, 2'500'000, 25'000'000}},
    {AchievementEnum::CollectFragment, "Achievement/CollectFragments", {500, 5'000, 15'000, 20'000, 100'000}},
    {AchievementEnum::Levels, "Achievement/LevelUp", {5, 50, 150, 450, 999}},
    {AchievementEnum::WatchAd, "Achievement/WatchAds", {15, 150, 450, 999, 2'499}},
    {AchievementEnum::WheelOfFortune, "Achievement/SpinFortuneWheel", {15, 150, 450, 999, 1'999}},
    {AchievementEnum::OpenChest, "Achievement/OpenChests", {50, 100, 150, 200, 250}},
    {AchievementEnum::EpicGear, "Achievement/ForgeEpicGear", {5, 10, 15, 20, 25}},
    {AchievementEnum::SpeedGame, "Achievement/WarpTime", {60, 120, 240, 460, 920}},
    {AchievementEnum::MarketplaceSold, "Achievement/SellInMarketplace", {10, 50, 100, 200, 500}},
    {AchievementEnum::MarketplaceBuy, "Achievement/BuyInMarketplace", {10, 100, 200, 500, 1'000}},
    {AchievementEnum::CollectEggs, "Achievement/CollectEggs", {10, 100, 200, 500, 1'000}},
    {AchievementEnum::HatchEggs, "Achievement/HatchTheEggs", {10, 100, 200, 500, 1'000}},
};

} // namespace

AchievementManager::AchievementManager()
{
    // The list must be filled before the callbacks below are set up, as both look up records and
    // use them unchecked.
    InitializeAchievements();
    // A language change replaces just the names. Rebuilding the list instead would throw away
    // stars and progress.
    Phrases::OnChanged().Add(this, [this] {
        for (const AchievementRow& row : AchievementTable)
            Find(row.ID)->Name = Language::Load(row.NameKey);
    });
    Clock::Every(this, 1, [this] {
        // The pointer is tested first because gameStarted is read through it; until the game has
        // started, no totals are copied.
        if (Game::Instance && Game::Instance->gameStarted)
            SetAchievement();
    });
}

// Clearing first keeps a second call from doubling the rows, but it also resets Stars and Current
// to zero and invalidates pointers that Find gave out earlier.
void AchievementManager::InitializeAchievements()
{
    achievementsDict.clear();
    for (const AchievementRow& row : AchievementTable) {
        // The reference holds only until the next emplace_back, which may move the records.
        Achievement& achievement = achievementsDict.emplace_back();
        achievement.ID = row.ID;
        achievement.Name = Language::Load(row.NameKey);
        achievement.MaxStars = static_cast<int>(row.Thresholds.size());
        achievement.NeededList.assign(row.Thresholds.begin(), row.Thresholds.end());
    }
}

// Gives null for an ID without a row, such as None. The pointer leads into the vector and lasts
// until the list is rebuilt or grows.
Achievement* AchievementManager::Find(AchievementEnum id)
{
    const auto found = std::ranges::find(achievementsDict, id, &Achievement::ID);
    return found == achievementsDict.end() ? nullptr : &*found;
}

void AchievementManager::AddAchievement(AchievementEnum id, const BigInt& amount)
{
    Achievement* achievement = Find(id);
    if (!achievement) {
        const QString name = id == AchievementEnum::None ? "None" : QString::number(static_cast<int>(id));
        Log::Warning("Achievement not found: " + name);
        return;
    }
    // For the six records that SetAchievement overwrites, an amount added here lasts only until
    // the next copy.
    achievement->Current += amount;
    // The flag is only ever raised here; AchievementItem::HandleCollect works it out afresh and
    // can lower it.
    if (achievement->HasStarToCollect())
        GameData.LordNewAchievement = true;
}

bool AchievementManager::IsCompleted()
{
    // Gives false while there is no manager.
    return Self && std::ranges::any_of(Self->achievementsDict, &Achievement::HasStarToCollect);
}

// Assigns rather than adds, so running every second does not count anything twice.
void AchievementManager::SetAchievement()
{
    Find(AchievementEnum::KillMonster)->Current = GameData.GlobalMonsterKills;
    Find(AchievementEnum::CollectMoney)->Current = GameData.GlobalDollars;
    Find(AchievementEnum::CollectMeat)->Current = GameData.GlobalMeat;
    Find(AchievementEnum::SpendMoney)->Current = GameData.SpendDollars;
    Find(AchievementEnum::SpendMeat)->Current = GameData.SpendMeat;
    Find(AchievementEnum::Levels)->Current = GameData.Level;
}

} // namespace corvana
