#include "server/Players.h"

#include "base/PlayerName.h"
#include "base/ProfileLimits.h"
#include "server/LocalServer.h"

namespace corvana::server::Players {

namespace {

/// The numbers of a card, each with the values that a game can send.
const struct {
    const char* key;
    bool (*isListed)(int);
} CardNumbers[] = {
    {"gender", [](int gender) { return gender >= 0 && gender < ProfileLimits::GenderCount; }},
    {"flag", [](int flag) { return ProfileLimits::IsListedFlag(flag, COUNTRY_FLAG_COUNT); }},
    {"image", ProfileLimits::IsListedLordIcon},
    {"level", [](int level) { return level >= 0; }},
};

Json BlankCard(const QString& userId)
{
    Json card = Json::Object({{"userID", userId}, {"googlePlay", nullptr}, {"userName", ""}});
    for (const auto& number : CardNumbers)
        card.Set(number.key, 0);
    return card.Set("lastOnline", nullptr);
}

/// A letter that shows nothing, such as a zero width space or a right-to-left override.
bool IsInvisible(char32_t letter)
{
    return QChar::category(letter) == QChar::Other_Format;
}

bool HasInvisibleLetter(const QString& name)
{
    return std::ranges::any_of(name.toUcs4(), IsInvisible);
}

/// Names that differ only in case, blanks, invisible letters or the shape of a letter count as one.
QString ComparableName(const QString& name)
{
    QString comparable;
    for (const char32_t letter : name.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (!QChar::isSpace(letter) && !IsInvisible(letter))
            comparable.append(QChar::fromUcs4(letter));
    }
    return comparable.toCaseFolded();
}

/// The profile's own name, or the one it had when the new one is reserved, holds an invisible letter or is another
/// player's.
QString AcceptedName(LocalServer& server, const QString& userId, const QString& wanted)
{
    const std::optional<Row> stored = server.GetStore().First("SELECT userName FROM players WHERE userID = ?", userId);
    const QString had = stored ? stored->Text("userName") : QString();
    if (wanted == had)
        return had;
    return IsReservedName(wanted) || HasInvisibleLetter(wanted) || IsNameTaken(server, wanted, userId) ? had : wanted;
}

void WriteProfile(LocalServer& server, const Sql& insert, const Request& profile)
{
    Json card = CheckedCard(profile);
    card.Set("userName", AcceptedName(server, profile.UserId(), card["userName"].ToString()));
    server.GetStore().Execute(insert + "INTO players (userID, googleID, userName, gender, flag, image, level, lastSeen)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              profile.UserId(), profile.OptionalText("googleID"), card["userName"].ToString(),
                              card["gender"].ToInt(), card["flag"].ToInt(), card["image"].ToInt(),
                              card["level"].ToInt(), server.Now().ToUnixSeconds());
}

} // namespace

void CreateTable(LocalServer& server)
{
    server.GetStore().Execute(R"(CREATE TABLE IF NOT EXISTS players (
        userID TEXT PRIMARY KEY,
        googleID TEXT NOT NULL DEFAULT '',
        userName TEXT NOT NULL DEFAULT '',
        gender INTEGER NOT NULL DEFAULT 0,
        flag INTEGER NOT NULL DEFAULT 0,
        image INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0,
        lastSeen INTEGER NOT NULL DEFAULT 0))");
    server.OnDeleteAccount("DELETE FROM players WHERE userID = ?1");
}

void Update(LocalServer& server, const Request& profile)
{
    WriteProfile(server, "REPLACE", profile);
}

void Remember(LocalServer& server, const Request& card)
{
    WriteProfile(server, "INSERT OR IGNORE", card);
}

void MarkSeen(LocalServer& server, const QString& userId)
{
    server.GetStore().Execute("UPDATE players SET lastSeen = ? WHERE userID = ?", server.Now().ToUnixSeconds(), userId);
}

bool IsReservedName(const QString& name)
{
    static const QStringList reserved{"", "admin", "administrator", "corvana", "moderator", "support", "system"};
    return reserved.contains(ComparableName(name));
}

bool IsAllowedName(const QString& name)
{
    const auto isControl = [](QChar letter) { return letter.category() == QChar::Other_Control; };
    return name.size() >= PlayerName::MinLength && name.size() <= PlayerName::MaxLength &&
           std::ranges::none_of(name, isControl) && !HasInvisibleLetter(name) && !IsReservedName(name);
}

bool IsNameTaken(LocalServer& server, const QString& name, const QString& userId)
{
    // A request may be repeated, so the very name that the player already has is never taken. Names stored before
    // the rules grew stricter may count as one with another player's.
    const QString wanted = ComparableName(name);
    bool taken = false;
    // SQLite folds the case of ASCII letters only.
    for (const Row& player : server.GetStore().Query("SELECT userID, userName FROM players")) {
        if (ComparableName(player.Text("userName")) != wanted)
            continue;
        if (player.Text("userID") != userId)
            taken = true;
        else if (player.Text("userName") == name)
            return false;
    }
    return taken;
}

bool Exists(LocalServer& server, const QString& userId)
{
    return server.GetStore().First("SELECT 1 FROM players WHERE userID = ?", userId).has_value();
}

Json Card(LocalServer& server, const QString& userId)
{
    const std::optional<Row> row = server.GetStore().First(
        "SELECT userID, NULL AS googlePlay, userName, gender, flag, image, level, MAX(0, ? - lastSeen) AS lastOnline"
        " FROM players WHERE userID = ?",
        server.Now().ToUnixSeconds(), userId);
    if (!row)
        return BlankCard(userId);
    Json card = row->ToJson();
    if (server.Chat().IsOnline(userId))
        card.Set("lastOnline", 0);
    return card;
}

Json CheckedCard(const Request& card)
{
    Json checked = BlankCard(card.UserId()).Set("userName", card.OptionalText("userName"));
    for (const auto& [key, isListed] : CardNumbers) {
        if (!card.Has(key))
            continue;
        const int number = card.Int(key);
        Require(isListed(number), QString(key) + " is none that a game can send.");
        checked.Set(key, number);
    }
    return checked;
}

Json ShownCard(LocalServer& server, const Request& card)
{
    Json shown = CheckedCard(card);
    const std::optional<Row> profile =
        server.GetStore().First("SELECT userName, flag, image, level FROM players WHERE userID = ?", card.UserId());
    if (profile) {
        shown.Set("userName", profile->Text("userName"));
        for (const char* key : {"flag", "image", "level"})
            shown.Set(key, profile->Int(key));
    }
    return shown;
}

} // namespace corvana::server::Players
