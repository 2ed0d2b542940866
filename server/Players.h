#pragma once

#include "base/Json.h"
#include "server/Request.h"

namespace corvana::server {

class LocalServer;

/// The table of public profiles, which other features join:
///
///     players (userID, googleID, userName, gender, flag, image, level, lastSeen, nameKey, nameKeyWritten,
///              nameKeyCapitals)
///
/// `lastSeen` is in Unix seconds. Scores and rankings may arrive before the first profile, so use a LEFT JOIN.
/// The name keys are the forms of the name in small letters, as written and in capitals, by which it is found.
namespace Players {

void CreateTable(LocalServer& server);

/// Creates or replaces the profile with that of a request. A name that a rename could not take is not taken: the
/// profile keeps the name that it had, and a new one is named after its account, "g-" and the account id.
void Update(LocalServer& server, const Request& profile);
/// Keeps a card that a player has shown in the chat, unless there is a profile already.
void Remember(LocalServer& server, const Request& card);
void MarkSeen(LocalServer& server, const QString& userId);

/// What the server calls a player whose first name it refuses, and a seller who has no profile yet: the account id,
/// which the player's card shows, in the form that the game gives the names of new players.
QString AccountName(const QString& userId);
/// One of a few words, such as "admin", that no player may go by.
bool IsReservedName(const QString& name);
/// A name that a rename may take: 3 to 20 characters, no control character or invisible letter, a letter, digit or
/// picture that shows, no mix of scripts that passes for one, not reserved, and not one that looks like the name that
/// an account is given unless it is this account's own.
bool IsAllowedName(const QString& name, const QString& userId);
/// Whether another player has a name that cannot be told from this one: the same in any case, with any blanks or
/// invisible letters, or with letters of the same look from other scripts in small letters, as written or in capitals.
/// The account's own name, "g-" and its id, is never taken for it.
bool IsNameTaken(LocalServer& server, const QString& name, const QString& userId);
/// Gives an existing profile that name, which must be allowed and free.
void Rename(LocalServer& server, const QString& userId, const QString& name);

bool Exists(LocalServer& server, const QString& userId);
/// The public card; `lastOnline` is in seconds before now, 0 while the player's chat is connected.
/// An unknown player gets a blank card with that id.
Json Card(LocalServer& server, const QString& userId);
/// A card that a client wrote, checked and in the same form. A gender, flag, picture or level that no game can send
/// is refused.
Json CheckedCard(const Request& card);
/// The card that a player shows in the chat: the name, flag, picture and level of the stored profile, or those of
/// the card that the client wrote while there is no profile.
Json ShownCard(LocalServer& server, const Request& card);

} // namespace Players

} // namespace corvana::server
