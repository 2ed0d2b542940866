#pragma once

#include <QString>

/// What a name looks like to the players who read it, after Unicode's own rules for telling names apart.
namespace corvana::server::NameForms {

/// The forms in which names that a player cannot tell apart are one, each with the letters of other scripts that look
/// the same, and without the blanks and the letters that show nothing. Two names that share any one of them count as
/// one. Each is empty for a name that shows as nothing.
struct Forms {
    /// The look of the name in small letters, and so the same for every case of the same letters.
    QString Small;
    /// The look of the name as it is written, such as the Greek "Κονι", which looks like "Kovi" only so.
    QString Written;
    /// The look of the name in capitals, such as the Cyrillic "вов", which in capitals looks like "BOB".
    QString Capitals;

    bool SharesAny(const Forms& other) const;
};
Forms FormsOf(const QString& name);

/// Whether the name holds a letter, a digit or a picture such as an emoji that shows. A name of nothing but blanks,
/// punctuation, signs such as "+" or "$", combining marks, letters for private use and letters that Unicode has not
/// assigned shows no name.
bool ShowsSomething(const QString& name);

/// Whether the name holds a letter that shows nothing, such as a zero width space, a Hangul filler or a
/// right-to-left override. The selectors that choose how an emoji or a letter is drawn are not counted: they show as
/// part of the one before them.
bool HasInvisibleLetter(const QString& name);

/// Whether the name mixes scripts in a way that lets it pass for a name of one script, such as Cyrillic and Latin
/// letters. Latin with Chinese, Japanese or Korean is allowed.
bool MixesScripts(const QString& name);

/// Changes whenever FormsOf() may give other forms for a name: the stored forms are then made afresh.
QString Version();

} // namespace corvana::server::NameForms
