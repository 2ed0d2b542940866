#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

namespace corvana {

enum class MonsterType { Normal, Boss };

/// One row of the monster table.
struct Monster {
    /// The position in the table.
    int ID = 0;
    QString Name;
    /// Before the hit-point upgrade.
    Decimal MonsterHP;
    /// The money for a kill, before the bonus factor.
    BigInt Coins;
    MonsterType Type = MonsterType::Normal;
    int Level = 0;
    /// 1 to 10, and 0 for a boss; the six monsters of level 0 count from 1 to 6, boss included.
    int SubLevel = 0;
    int Terrain = 0;
    int SpriteID = 0;
    int Background = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("Name", self.Name);
        field("MonsterHP", self.MonsterHP);
        field("Coins", self.Coins);
        field("Type", self.Type);
        field("Level", self.Level);
        field("SubLevel", self.SubLevel);
        field("Terrain", self.Terrain);
        field("SpriteID", self.SpriteID);
        field("Background", self.Background);
    }
};

} // namespace corvana
