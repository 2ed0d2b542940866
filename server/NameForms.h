#pragma once

#include <QString>

/// What a name looks like to the players who read it, after Unicode's own rules for telling names apart.
namespace corvana::server::NameForms {

/// One form for all names that a player cannot tell apart: the same in any case, with any blanks or letters that
/// show nothing, and with letters of other scripts that look the same. Empty for a name that shows as nothing.
QString Comparable(const QString& name);

/// Whether the name holds a letter that shows nothing, such as a zero width space, a Hangul filler or a
/// right-to-left override. The selectors that choose how an emoji or a letter is drawn are not counted: they show as
/// part of the one before them.
bool HasInvisibleLetter(const QString& name);

/// Whether the name mixes scripts in a way that lets it pass for a name of one script, such as Cyrillic and Latin
/// letters. Latin with Chinese, Japanese or Korean is allowed.
bool MixesScripts(const QString& name);

/// Changes whenever Comparable() may give another form for a name: the stored forms are then made afresh.
QString Version();

} // namespace corvana::server::NameForms
