#pragma once

#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace corvana {

/// A blank state with the wallet, the backpack, the heroes and the achievements, for rules that need no window.
class RulesTest : public testing::Test {
protected:
    RulesTest()
    {
        Clock::StartManual(DateTime::Utc(2025, 3, 1));
        GameData = {};
        Random::Seed(1);
        wallet.Init();
        backpack.Init();
        heroes.Init();
    }

    static SimpleTask TaskOf(CheckListEnum type, Decimal target = 1000) { return {.Type = type, .Count = target}; }

    QTemporaryDir home;
    Platform platform{home.path()};
    CurrencyManager wallet;
    BackpackManager backpack;
    HeroesManager heroes;
    AchievementManager achievements;
};

} // namespace corvana
