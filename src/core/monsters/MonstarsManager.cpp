/*
 * Computes the rows of the monster table from their positions. Six hand-set rows form level 0;
 * after them each block of 51 rows covers five levels, with ten normal monsters for each level and
 * one boss at the end. GetFullMonster turns a level into a position, GetMonster builds the row
 * there, and the picture functions derive names from its fields. No state is kept, so a position
 * gives the same monster every time.
 */
#include "core/monsters/MonstarsManager.h"

#include "base/Log.h"
#include "base/Record.h"
#include "core/monsters/MonsterNames.h"

#include <QSaveFile>

#include <algorithm>

namespace corvana {

namespace {

constexpr int normalMonstersPerLevel = 10;
constexpr int maxCoinReward = 50;
constexpr int maxBoxCoinReward = 500;
constexpr int baseHP = 100;
constexpr int bossHPModifier = 10;

constexpr int LevelsPerCategory = 5;
constexpr int RowsPerCategory = LevelsPerCategory * normalMonstersPerLevel + 1;
constexpr int SpritesPerCategory = LevelsPerCategory + 1;
constexpr int CategoriesPerPart = std::tuple_size_v<PartConfig>;
constexpr int LastBackgroundIndex = MonstarsManager::LastLevel / LevelsPerCategory / CategoriesPerPart - 1;
constexpr int MonsterSpriteCount = CategoriesPerPart * SpritesPerCategory;

struct OpeningRow {
    int HP;
    int Coins;
};

/// Level 0 shows each monster of the first family once, weak and generous.
constexpr std::array<OpeningRow, SpritesPerCategory> OpeningRows = {
    {{40, 10}, {50, 20}, {60, 30}, {70, 40}, {80, 50}, {500, 500}}};
constexpr int OpeningRowCount = OpeningRows.size();

// 18,000 levels make 3,600 categories of 51 rows, and with the six opening rows that is 183,606. A
// change to any of these sizes has to keep the sum in step.
static_assert(MonstarsManager::RowCount ==
              OpeningRowCount + MonstarsManager::LastLevel / LevelsPerCategory * RowsPerCategory);

/// The name and the pictures of a member of a category: 0 to 4 are its normal monsters and 5 is its boss.
Monster MemberOfCategory(int category, int member)
{
    // Category 130 is part 4, family 10. Its names come from partConfigs[0], as 4 wraps round, its
    // boss has sprite 10 * 6 + 5 = 65, its terrain is 130 % 8 = 2 and its background is 4.
    const int part = category / CategoriesPerPart;
    const int family = category % CategoriesPerPart;
    const MonsterCategory& names = partConfigs[part % partConfigs.size()][family];
    const bool boss = member == LevelsPerCategory;

    Monster monster;
    monster.Name = boss ? names.BossName : names.NormalNames[member];
    monster.Type = boss ? MonsterType::Boss : MonsterType::Normal;
    monster.SpriteID = family * SpritesPerCategory + member;
    monster.Terrain = category % MonstarsManager::TerrainCount;
    monster.Background = part;
    return monster;
}

// Level keeps its default of 0, and the boss gets SubLevel 6 here instead of 0. The position must
// be below OpeningRowCount, which GetMonster ensures.
Monster OpeningMonster(int position)
{
    Monster monster = MemberOfCategory(0, position);
    monster.ID = position;
    monster.MonsterHP = OpeningRows[position].HP;
    monster.Coins = OpeningRows[position].Coins;
    monster.SubLevel = position + 1;
    return monster;
}

// Position 56 is row 50 of category 0, so member 5, the boss: level 5, 6 * 100 * 10 = 6000 hit
// points and 6 coins. Position 57 opens category 1 at level 6 with 700 hit points and 7 coins.
Monster GeneratedMonster(int position)
{
    const int category = (position - OpeningRowCount) / RowsPerCategory;
    const int row = (position - OpeningRowCount) % RowsPerCategory;
    const int member = row / normalMonstersPerLevel;

    Monster monster = MemberOfCategory(category, member);
    const bool boss = monster.Type == MonsterType::Boss;
    monster.ID = position;
    // The boss is member 5 but shares the fifth level, so the minimum keeps it from counting as a
    // sixth.
    monster.Level = category * LevelsPerCategory + std::min(member + 1, LevelsPerCategory);
    monster.SubLevel = boss ? 0 : row % normalMonstersPerLevel + 1;
    monster.MonsterHP = (monster.Level + 1) * baseHP * (boss ? bossHPModifier : 1);
    monster.Coins = std::min(monster.Level + 1, boss ? maxBoxCoinReward : maxCoinReward);
    return monster;
}

/// The picture of the set "backgrounds" that a background index shows.
int BackgroundPicture(int id)
{
    // The last index is 119, so an id of 130 shows picture 119 % 8 = 7. Clamping first also keeps
    // a negative id from giving a negative remainder.
    return std::clamp(id, 0, LastBackgroundIndex) % MonstarsManager::BackgroundCount;
}

bool IsInMonsterTable(int position)
{
    return position >= 0 && position < MonstarsManager::RowCount;
}

} // namespace

Monster MonstarsManager::GetMonster(int position)
{
    position = std::clamp(position, 0, RowCount - 1);
    return position < OpeningRowCount ? OpeningMonster(position) : GeneratedMonster(position);
}

// Level 18,001 gives position 18,001, and so on up to the last row at 183,605; level 183,606
// starts again at position 18,001.
Monster MonstarsManager::GetFullMonster(int targetLevel)
{
    if (targetLevel <= 0)
        return GetMonster(0);
    // From here on a level counts as a position, so that a cave keeps finding new faces.
    if (targetLevel > LastLevel)
        return GetMonster((targetLevel - LastLevel - 1) % (RowCount - LastLevel - 1) + LastLevel + 1);

    // Level 7 is category 1, member 1, so its first row is at 6 + 51 + 10 = 67.
    const int category = (targetLevel - 1) / LevelsPerCategory;
    const int member = (targetLevel - 1) % LevelsPerCategory;
    return GetMonster(OpeningRowCount + category * RowsPerCategory + member * normalMonstersPerLevel);
}

int MonstarsManager::CountOnLevel(int level)
{
    if (level < 0 || level > LastLevel)
        return 0;
    if (level == 0)
        return OpeningRowCount;
    // Level 7 has 10 rows and level 10 has 11, as each fifth level ends with the boss.
    return normalMonstersPerLevel + (level % LevelsPerCategory == 0 ? 1 : 0);
}

QString MonstarsManager::GetMonsterSprite(int position)
{
    return IsInMonsterTable(position) ? GetMonsterSpriteID(GetMonster(position).SpriteID) : emptySprite;
}

QString MonstarsManager::GetMonsterSpriteID(int spriteID)
{
    return spriteID >= 0 && spriteID < MonsterSpriteCount ? QString("monsters/%1").arg(spriteID) : emptySprite;
}

QString MonstarsManager::GetTerrainSprite(int position)
{
    if (!IsInMonsterTable(position))
        return emptySprite;
    // Every land has its own version of each terrain, so that the stage is made of the ground around it.
    const Monster monster = GetMonster(position);
    // The land goes through BackgroundPicture, as in GetBackgroundSprite, so both names agree:
    // category 270 has background 9 and terrain 6, which gives "terrains/1-6".
    return QString("terrains/%1-%2").arg(BackgroundPicture(monster.Background)).arg(monster.Terrain);
}

QString MonstarsManager::GetBackgroundSprite(int id)
{
    return QString("backgrounds/%1").arg(BackgroundPicture(id));
}

void MonstarsManager::LogDebugInfo()
{
    Log::Info(QString("Total Monsters: %1").arg(RowCount));
}

QString MonstarsManager::ExportToJson(const std::vector<Monster>& monsters)
{
    return ToJson(monsters).WriteIndented();
}

void ChallengeExporter::Export(const std::vector<Monster>& monsters, const QString& fileName)
{
    // QSaveFile replaces the target only on commit, so a failure in an earlier step of the chain
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(ToJson(monsters).WriteUtf8()) >= 0 && file.flush() &&
        file.commit())
        Log::Info("Eksport danych zakończony pomyślnie.");
    else
        Log::Error("Błąd podczas eksportowania danych: " + file.errorString());
}

} // namespace corvana
