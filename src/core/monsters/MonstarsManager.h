#pragma once

#include "core/monsters/Monster.h"

#include <QString>

#include <vector>

namespace corvana {

/// Every monster of the main fight in the order it is met, and the pictures that go with them.
///
/// No row is stored: each is worked out from its position, so every lookup costs the same at any level.
class MonstarsManager {
public:
    static constexpr int RowCount = 183'606;
    static constexpr int LastLevel = 18'000;
    /// How many terrains there are in each land, and how many lands the set "backgrounds" holds.
    static constexpr int TerrainCount = 8;
    static constexpr int BackgroundCount = 8;

    /// The name of no picture.
    static inline const QString emptySprite;

    /// The row at a position, which is clamped to the table.
    static Monster GetMonster(int position);
    /// The first row of a level. Levels past the last cycle through the table.
    static Monster GetFullMonster(int targetLevel);
    /// How many rows a level has, its boss included; 0 for a level outside the table.
    static int CountOnLevel(int level);

    /// Picture names; emptySprite for a position or a sprite id that does not exist.
    static QString GetMonsterSprite(int position);
    static QString GetMonsterSpriteID(int spriteID);
    /// "terrains/<land>-<terrain>": the row's terrain as it is drawn in the land of the row's background.
    static QString GetTerrainSprite(int position);
    /// The pictures come round again and again, in step with the four weathers. The id is clamped to the table's.
    static QString GetBackgroundSprite(int id);

    static void LogDebugInfo();
    static QString ExportToJson(const std::vector<Monster>& monsters);
};

/// Writes rows of the monster table to a file, for balancing.
class ChallengeExporter {
public:
    static void Export(const std::vector<Monster>& monsters, const QString& fileName);
};

} // namespace corvana
