#pragma once

#include "events/weaponry/WAData.h"

#include <QStringList>

/// The titles and pictures of an event window. The server may name a theme that does not exist: it looks like Knife.
namespace corvana::WATheme {

QString TitleKey(WASprieType theme);
/// The pictures of the tiles, from level 1 up.
QStringList GetSpriteList(WASprieType theme);
/// Levels beyond the set show its last picture.
QString GetSpriteForLevel(WASprieType theme, int level);
/// Empty for Shield, which has no icon.
QString Icon(WASprieType theme);

} // namespace corvana::WATheme
