/*
 * Checks each frame whether a free chest is due and adds it to GameData.freeChestCount, up to two.
 * The schedule hangs on one time, lastOpenChestTime: the first chest is due one period after it
 * and the second two periods after it.
 */
#include "economy/chests/LogicFreeChest.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "platform/Clock.h"

namespace corvana {

LogicFreeChest::LogicFreeChest()
{
    Clock::EveryFrame(this, [this](float) { Update(); });
}

qint64 LogicFreeChest::timeSinceLastCrate()
{
    return GameData.timeToNextCrate - (Clock::UtcNow() - GameData.lastOpenChestTime).WholeSeconds();
}

bool LogicFreeChest::IsAdChestOffered()
{
    return GameData.freeChestCount == 0 && GameData.freeChestAd == 1;
}

// Expects freeChestCount to be lowered already. When none is left, the period is added to the old
// time and not to now, which keeps the time already waited: with a period of 100 s and an opening
// at 130 s, the start moves from 0 to 100 and the next chest is due at 200.
void LogicFreeChest::RestartSchedule()
{
    // The ad chest moves the period on like any other, and so delays the next free one.
    if (GameData.freeChestCount > 0)
        GameData.lastOpenChestTime = Clock::UtcNow().AddHours(-4);
    else
        GameData.lastOpenChestTime += TimeSpan::FromSeconds(static_cast<double>(GameData.timeToNextCrate));
}

void LogicFreeChest::Update()
{
    if (!GameData.GameLoaded)
        return;
    // The loop catches up after a long absence: with a period of 100 s and 250 s gone, -150 and
    // then -50 are both due, and it ends at two chests.
    while (GameData.freeChestCount < MaxWaiting &&
           timeSinceLastCrate() + GameData.freeChestCount * GameData.timeToNextCrate <= 0) {
        ++GameData.freeChestCount;
        Game::Instance->SetShopCounterBox();
        onNewChest();
    }
}

} // namespace corvana
