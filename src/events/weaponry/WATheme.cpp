#include "events/weaponry/WATheme.h"

#include <array>

namespace corvana::WATheme {

namespace {

struct ThemeLook {
    const char* title;
    int tileSet;
    const char* icon;
};

constexpr int PicturesInSet = 12;

/// In the order of WASprieType.
constexpr std::array<ThemeLook, 7> ThemeLooks{{
    {"WA.Title.Weapon", 0, "themes/4"},
    {"WA.Title.Weapon", 1, "themes/2"},
    {"WA.Title.Weapon", 2, "themes/1"},
    {"WA.Title.Weapon", 3, ""},
    {"WA.Title.Egg", 4, "themes/0"},
    {"WA.Title.Pet", 5, "themes/3"},
    {"WA.Title.Monster", 0, "themes/5"},
}};

const ThemeLook& LookOfTheme(WASprieType theme)
{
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
    for (int level = 1; level <= PicturesInSet; ++level)
        sprites.append(QString("tiles/%1-%2").arg(LookOfTheme(theme).tileSet).arg(level));
    return sprites;
}

QString GetSpriteForLevel(WASprieType theme, int level)
{
    return GetSpriteList(theme).at(std::clamp(level, 1, PicturesInSet) - 1);
}

QString Icon(WASprieType theme)
{
    return LookOfTheme(theme).icon;
}

} // namespace corvana::WATheme
