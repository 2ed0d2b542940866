/*
 * Works out the expedition's prices and remaining time and moves it between its states, all on
 * fields of GameData. SendForExpedition stores the start and the length in hours, and the
 * remaining time is derived from these two, so no counter has to run.
 */
#include "dungeons/expeditions/Expedition.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"

#include <cmath>

namespace corvana {

bool Expedition::Is(ExpeditionStatusEum status)
{
    return GameData.expeditionStatus == status;
}

int Expedition::MeatPrice()
{
    // At level 1 this is 1 * 50 + 150 = 200 meat.
    return GameData.expeditionLevel * 50 + BASE_EXPEDITION_COST;
}

int Expedition::RubyPrice()
{
    return GameData.expeditionLevel + BASE_RUBIES_COST;
}

double Expedition::GetTimeRemaining()
{
    return (GameData.expeditionTime.AddHours(GameData.timeExpedition) - Clock::UtcNow()).TotalSeconds();
}

int Expedition::CalculateRubiesCost(double secondsLeft)
{
    // Half a minute rounds to the even neighbour.
    const auto minutes = static_cast<int>(std::nearbyint(std::max(secondsLeft, 0.0) / 60));
    // Whole tens of minutes are paid for, and at least one ruby: 25.5 minutes round to 26 and cost
    // 2, while 4 minutes cost 1.
    return std::max(1, minutes / RUBIES_PER_MINUTE);
}

void Expedition::SendForExpedition()
{
    GameData.expeditionStatus = ExpeditionStatusEum::Travel;
    GameData.expeditionTime = Clock::UtcNow();
    GameData.timeExpedition = GameData.expeditionLevel + BASE_EXPEDITION_DURATION;
}

void Expedition::Shorten(int minutes)
{
    // Moving the start back brings the end nearer and leaves the journey's stated length alone.
    GameData.expeditionTime = GameData.expeditionTime.AddMinutes(-minutes);
}

bool Expedition::EndIfDue()
{
    if (!Is(ExpeditionStatusEum::Travel) || GetTimeRemaining() > 0)
        return false;
    GameData.expeditionStatus = ExpeditionStatusEum::EndTravel;
    return true;
}

int Expedition::UpgradePrice()
{
    const int level = GameData.expeditionLevel;
    // The level is the index into the price table, so it is checked first.
    return level >= 0 && level < MaxLevel ? GameData.binocularForLevel[level] : 0;
}

bool Expedition::CanUpgrade()
{
    return UpgradePrice() > 0 && GameData.binoculars >= UpgradePrice();
}

void Expedition::Upgrade()
{
    if (!CanUpgrade())
        return;
    BackpackManager& backpack = *BackpackManager::Instance;
    // UpgradePrice depends on the level, so both deductions must come before the level goes up.
    backpack.RemoveFragments(backpack.FindOwned(BacpackItemEnum::Binoculars), UpgradePrice());
    GameData.binoculars -= UpgradePrice();
    ++GameData.expeditionLevel;
    GameData.timeExpedition = GameData.expeditionLevel + BASE_EXPEDITION_DURATION;
}

} // namespace corvana
