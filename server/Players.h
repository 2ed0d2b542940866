#pragma once

#include "base/Json.h"
#include "server/Request.h"

namespace corvana::server {

class LocalServer;

/// The table of public profiles, which other features join:
///
///     players (userID, googleID, userName, gender, flag, image, level, lastSeen)
///
/// `lastSeen` is in Unix seconds. Scores and rankings may arrive before the first profile, so use a LEFT JOIN.
namespace Players {

void CreateTable(LocalServer& server);

/// Creates or replaces the profile with that of a request. A reserved name, one with an invisible letter, or another
/// player's is not taken: the profile keeps the name that it had, which is blank for a new one.
void Update(LocalServer& server, const Request& profile);
/// Keeps a card that a player has shown in the chat, unless there is a profile already.
void Remember(LocalServer& server, const Request& card);
void MarkSeen(LocalServer& server, const QString& userId);

/// One of a few words, such as "admin", that no player may go by.
bool IsReservedName(const QString& name);
/// A name that a rename may take: 3 to 20 characters, no control character or invisible letter, and not reserved.
bool IsAllowedName(const QString& name);
/// Whether another player has that name, in any case, with any blanks or invisible letters, or with other shapes of
/// its letters.
bool IsNameTaken(LocalServer& server, const QString& name, const QString& userId);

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
