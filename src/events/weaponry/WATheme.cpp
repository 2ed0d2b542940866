/*
 * Maps a theme to its title key, icon and tile pictures through one table, indexed by the enum's
 * value. The lookups go through LookOfTheme, which keeps unknown themes from reading past the
 * table.
 */
#include "events/weaponry/WATheme.h"

#include <array>

namespace corvana::WATheme {

namespace {

/// The numbers are those in the pictures' names.
enum TileSet {
    // Numbering starts at 0 and the value goes straight into the picture path, so reordering these
    // entries changes which pictures are shown.
    cellItemSprite,
    cellItemSpriteSword,
    cellItemSpriteHammer,
    cellItemSpriteShield,
    cellItemSpriteEgg,
    cellItemSpritePet,
};

struct ThemeLook {
    const char* title;
    TileSet tileSet;
    const char* icon;
};

constexpr int PicturesInSet = 12;

/// In the order of WASprieType.
constexpr std::array<ThemeLook, 7> ThemeLooks{{
    {"WA.Title.Weapon", cellItemSprite, "themes/4"},
    {"WA.Title.Weapon", cellItemSpriteSword, "themes/2"},
    {"WA.Title.Weapon", cellItemSpriteHammer, "themes/1"},
    {"WA.Title.Weapon", cellItemSpriteShield, ""},
    {"WA.Title.Egg", cellItemSpriteEgg, "themes/0"},
    {"WA.Title.Pet", cellItemSpritePet, "themes/3"},
    {"WA.Title.Monster", cellItemSprite, "themes/5"},
}};

const ThemeLook& LookOfTheme(WASprieType theme)
{
    // The cast turns a negative value into a huge index, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(theme);
    return ThemeLooks[index < ThemeLooks.size() ? index : 0];
}

} // namespace

QString TitleKey(WASprieType theme)
{
    return LookOfTheme(theme).title;
}

QStringList GetSpriteList(WASprieType theme)
{
    QStringList sprites;
    // Hammer has set 2, so its third picture is "tiles/2-3".
    for (int level = 1; level <= PicturesInSet; ++level)
        sprites.append(QString("tiles/%1-%2").arg(LookOfTheme(theme).tileSet).arg(level));
    return sprites;
}

QString GetSpriteForLevel(WASprieType theme, int level)
{
    // Level 0 gives the first picture and level 15 the twelfth; without the clamp, at() would get
    // an index outside the list.
    return GetSpriteList(theme).at(std::clamp(level, 1, PicturesInSet) - 1);
}

QString Icon(WASprieType theme)
{
    return LookOfTheme(theme).icon;
}

} // namespace corvana::WATheme
