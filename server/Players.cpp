#include "server/Players.h"

#include "base/PlayerName.h"
#include "base/ProfileLimits.h"
#include "server/LocalServer.h"
#include "server/NameForms.h"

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

/// What a player may write, apart from whether another player has it already.
bool IsFairName(const QString& name)
{
    const auto isControl = [](QChar letter) { return letter.category() == QChar::Other_Control; };
    return name.size() >= PlayerName::MinLength && name.size() <= PlayerName::MaxLength &&
           std::ranges::none_of(name, isControl) && !NameForms::HasInvisibleLetter(name) &&
           !NameForms::MixesScripts(name);
}

/// Whether the name can pass for the one that the server gives an account: "g-" and at least 16 more letters.
bool LooksLikeAccountName(const QString& comparable)
{
    static const QString start = NameForms::Comparable(AccountName(""));
    static const qsizetype shortest = NameForms::Comparable(AccountName(QString(16, 'A'))).size();
    return comparable.startsWith(start) && comparable.size() >= shortest;
}

/// The profile's own name when it may keep it; else the one it had, or the account's name for a new profile.
QString AcceptedName(LocalServer& server, const QString& userId, const QString& wanted)
{
    const std::optional<Row> stored = server.GetStore().First("SELECT userName FROM players WHERE userID = ?", userId);
    const QString had = stored ? stored->Text("userName") : QString();
    if (wanted == had && !had.isEmpty())
        return had;
    if (IsAllowedName(wanted, userId) && !IsNameTaken(server, wanted, userId))
        return wanted;
    return had.isEmpty() ? AccountName(userId) : had;
}

/// Gives each name that has none its comparable form, as for the rows of a file from before the forms were kept.
/// A statement for each thousand rows, in the order of their ids: one for each row would take seconds for a large file.
void FillComparableNames(Store& store)
{
    QString after;
    for (;;) {
        const std::vector<Row> players = store.Query(
            "SELECT userID, userName FROM players WHERE userID > ? AND nameKey IS NULL ORDER BY userID LIMIT 1000",
            after);
        if (players.empty())
            return;
        Json forms = Json::Array();
        for (const Row& player : players)
            forms.Append(Json::Array({player.Text("userID"), NameForms::Comparable(player.Text("userName"))}));
        store.Execute("UPDATE players SET nameKey = form.value ->> 1 FROM json_each(?) AS form"
                      " WHERE players.userID = form.value ->> 0",
                      forms.Write());
        after = players.back().Text("userID");
    }
}

void WriteProfile(LocalServer& server, const Sql& insert, const Request& profile)
{
    Json card = CheckedCard(profile);
    card.Set("userName", AcceptedName(server, profile.UserId(), card["userName"].ToString()));
    const QString name = card["userName"].ToString();
    // No game sends a null or leaves the key out, and neither may erase what an earlier profile stored. A game that
    // has signed out sends it empty.
    QString googleId = profile.OptionalText("googleID");
    if (!profile.Has("googleID")) {
        if (const std::optional<Row> stored =
                server.GetStore().First("SELECT googleID FROM players WHERE userID = ?", profile.UserId()))
            googleId = stored->Text("googleID");
    }
    server.GetStore().Execute(insert + "INTO players (userID, googleID, userName, nameKey, gender, flag, image, level,"
                                       " lastSeen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              profile.UserId(), googleId, name, NameForms::Comparable(name), card["gender"].ToInt(),
                              card["flag"].ToInt(), card["image"].ToInt(), card["level"].ToInt(),
                              server.Now().ToUnixSeconds());
}

} // namespace

QString AccountName(const QString& userId)
{
    return "g-" + userId;
}

void CreateTable(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS players (
        userID TEXT PRIMARY KEY,
        googleID TEXT NOT NULL DEFAULT '',
        userName TEXT NOT NULL DEFAULT '',
        gender INTEGER NOT NULL DEFAULT 0,
        flag INTEGER NOT NULL DEFAULT 0,
        image INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 0,
        lastSeen INTEGER NOT NULL DEFAULT 0,
        nameKey TEXT))");
    server.OnDeleteAccount("DELETE FROM players WHERE userID = ?1");

    // nameKey is the comparable form of userName, NULL until it is known. A file from before it was kept gets it here,
    // and so does every name when the form itself changes. The index is built after them.
    store.Transaction([&store] {
        if (!store.Number("SELECT COUNT(*) FROM pragma_table_info('players') WHERE name = 'nameKey'"))
            store.Execute("ALTER TABLE players ADD COLUMN nameKey TEXT");
        store.Execute("CREATE TABLE IF NOT EXISTS nameForms (version TEXT NOT NULL)");
        const std::optional<Row> kept = store.First("SELECT version FROM nameForms");
        if (!kept || kept->Text("version") != NameForms::Version()) {
            store.Execute("DROP INDEX IF EXISTS playersByName");
            store.Execute("UPDATE players SET nameKey = NULL");
            store.Execute("DELETE FROM nameForms");
            store.Execute("INSERT INTO nameForms (version) VALUES (?)", NameForms::Version());
        }
        FillComparableNames(store);
        store.Execute("CREATE INDEX IF NOT EXISTS playersByName ON players (nameKey)");
    });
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
    static const QStringList reserved = [] {
        QStringList forms;
        for (const char* word : {"", "admin", "administrator", "corvana", "moderator", "support", "system"})
            forms << NameForms::Comparable(word);
        return forms;
    }();
    return reserved.contains(NameForms::Comparable(name));
}

bool IsAllowedName(const QString& name, const QString& userId)
{
    if (!IsFairName(name) || IsReservedName(name))
        return false;
    const QString comparable = NameForms::Comparable(name);
    return !LooksLikeAccountName(comparable) || comparable == NameForms::Comparable(AccountName(userId));
}

bool IsNameTaken(LocalServer& server, const QString& name, const QString& userId)
{
    // A request may be repeated, so the very name that the player already has is never taken. Names stored before
    // the rules grew stricter may count as one with another player's.
    Store& store = server.GetStore();
    FillComparableNames(store);
    bool taken = false;
    for (const Row& player :
         store.Query("SELECT userID, userName FROM players WHERE nameKey = ?", NameForms::Comparable(name))) {
        if (player.Text("userID") != userId)
            taken = true;
        else if (player.Text("userName") == name)
            return false;
    }
    return taken;
}

void Rename(LocalServer& server, const QString& userId, const QString& name)
{
    server.GetStore().Execute("UPDATE players SET userName = ?, nameKey = ? WHERE userID = ?", name,
                              NameForms::Comparable(name), userId);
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
