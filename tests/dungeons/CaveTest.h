/*
 * Gives the cave tests their way in and out, a means to hand out pets, and a jump into the next
 * week; the steps need a started game.
 */
#pragma once

#include "inventory/items/BackpackManager.h"
#include "shell/effects/CurtainManager.h"
#include "shell/panels/CameraManager.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

namespace corvana {

/// The game, with the steps that lead into the caves and out of them.
class CaveTest : public GameTest {
protected:
    using Code = BacpackItemEnum;

    static BackpackPtr GivePet(Code code, int stars)
    {
        BackpackManager& backpack = *BackpackManager::Instance;
        const BackpackPtr pet = backpack.itemsInBackpack.emplace_back(Backpack::New(backpack.FindRow(code), stars, 0));
        pet->Calculate();
        return pet;
    }

    void EnterCaves()
    {
        OpenFromCenter("dungeons");
        // Clicks have to wait until the curtain has gone.
        WaitFor([] { return !CurtainManager::Instance->CaveCurtain()->Shown; });
    }

    void GoBack()
    {
        Click("back");
        Skip(1, 0.1);
    }

    // Lands one second past the reset: with 3600 seconds to go, the clock moves by 3601.
    void TurnTheWeek() { JumpClock((GameData.GameNextWeekReset - Clock::UtcNow()).TotalSeconds() + 1); }
};

} // namespace corvana
