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
    // The line and paragraph separators end a line as a line feed does.
    const auto isControl = [](QChar letter) {
        return letter.category() == QChar::Other_Control || letter.category() == QChar::Separator_Line ||
               letter.category() == QChar::Separator_Paragraph;
    };
    return name.size() >= PlayerName::MinLength && name.size() <= PlayerName::MaxLength &&
           std::ranges::none_of(name, isControl) && !NameForms::HasInvisibleLetter(name) &&
           NameForms::ShowsSomething(name) && !NameForms::MixesScripts(name);
}

/// Whether the name can pass for the one that the server gives an account: "g-" and at least 16 more letters.
bool LooksLikeAccountName(const QString& name)
{
    static const QString start = NameForms::FormsOf(AccountName("")).Small;
    static const qsizetype shortest = NameForms::FormsOf(AccountName(QString(16, 'A'))).Small.size();
    const QString small = NameForms::FormsOf(name).Small;
    return small.startsWith(start) && small.size() >= shortest;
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

bool LacksNameForms(Store& store)
{
    return store.First("SELECT 1 FROM players WHERE nameKey IS NULL LIMIT 1").has_value();
}

/// Gives each name that has none its forms, as for the rows of a file from before they were kept or changed.
/// A statement for each thousand rows, in the order in which they are kept: one for each row would take seconds for a
/// large file. The index of forms holds its rows without a form in that order too, so that SQLite need not read all of
/// them for each thousand.
void FillNameForms(Store& store)
{
    qint64 after = 0;
    for (;;) {
        const std::vector<Row> players = store.Query(
            "SELECT rowid AS kept, userName FROM players WHERE rowid > ? AND nameKey IS NULL ORDER BY rowid LIMIT 1000",
            after);
        if (players.empty())
            return;
        Json forms = Json::Array();
        for (const Row& player : players) {
            const NameForms::Forms name = NameForms::FormsOf(player.Text("userName"));
            forms.Append(Json::Array({player.Long("kept"), name.Small, name.Written, name.Capitals}));
        }
        store.Execute("UPDATE players SET nameKey = form.value ->> 1, nameKeyWritten = form.value ->> 2,"
                      " nameKeyCapitals = form.value ->> 3 FROM json_each(?) AS form"
                      " WHERE players.rowid = form.value ->> 0",
                      forms.Write());
        after = players.back().Long("kept");
    }
}

void WriteProfile(LocalServer& server, const Sql& insert, const Request& profile)
{
    Json card = CheckedCard(profile);
    card.Set("userName", AcceptedName(server, profile.UserId(), card["userName"].ToString()));
    const QString name = card["userName"].ToString();
    const NameForms::Forms forms = NameForms::FormsOf(name);
    // No game sends a null or leaves the key out, and neither may erase what an earlier profile stored. A game that
    // has signed out sends it empty.
    QString googleId = profile.OptionalText("googleID");
    if (!profile.Has("googleID")) {
        if (const std::optional<Row> stored =
                server.GetStore().First("SELECT googleID FROM players WHERE userID = ?", profile.UserId()))
            googleId = stored->Text("googleID");
    }
    server.GetStore().Execute(insert + "INTO players (userID, googleID, userName, nameKey, nameKeyWritten,"
                                       " nameKeyCapitals, gender, flag, image, level, lastSeen)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              profile.UserId(), googleId, name, forms.Small, forms.Written, forms.Capitals,
                              card["gender"].ToInt(), card["flag"].ToInt(), card["image"].ToInt(),
                              card["level"].ToInt(), server.Now().ToUnixSeconds());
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
        nameKey TEXT,
        nameKeyWritten TEXT,
        nameKeyCapitals TEXT))");
    server.OnDeleteAccount("DELETE FROM players WHERE userID = ?1");

    // The name keys are the forms of userName, NULL until they are known. A file from before they were kept gets them
    // here, and so does every name when the forms themselves change. The indexes are built after them.
    store.Transaction([&store] {
        const std::pair<QString, Sql> keys[] = {
            {"nameKey", "ALTER TABLE players ADD COLUMN nameKey TEXT"},
            {"nameKeyWritten", "ALTER TABLE players ADD COLUMN nameKeyWritten TEXT"},
            {"nameKeyCapitals", "ALTER TABLE players ADD COLUMN nameKeyCapitals TEXT"},
        };
        for (const auto& [column, add] : keys) {
            if (!store.Number("SELECT COUNT(*) FROM pragma_table_info('players') WHERE name = ?", column))
                store.Execute(add);
        }
        store.Execute("CREATE TABLE IF NOT EXISTS nameForms (version TEXT NOT NULL)");
        const std::optional<Row> kept = store.First("SELECT version FROM nameForms");
        const bool changed = !kept || kept->Text("version") != NameForms::Version();
        if (changed || LacksNameForms(store)) {
            // Rows are found faster, and indexes built faster once, without them.
            store.Execute("DROP INDEX IF EXISTS playersByName");
            store.Execute("DROP INDEX IF EXISTS playersByWrittenName");
            store.Execute("DROP INDEX IF EXISTS playersByCapitals");
            if (changed) {
                store.Execute("UPDATE players SET nameKey = NULL");
                store.Execute("DELETE FROM nameForms");
                store.Execute("INSERT INTO nameForms (version) VALUES (?)", NameForms::Version());
            }
            FillNameForms(store);
        }
        store.Execute("CREATE INDEX IF NOT EXISTS playersByName ON players (nameKey)");
        store.Execute("CREATE INDEX IF NOT EXISTS playersByWrittenName ON players (nameKeyWritten)");
        store.Execute("CREATE INDEX IF NOT EXISTS playersByCapitals ON players (nameKeyCapitals)");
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
    // In capitals and with a capital first too, since the forms as written and in capitals keep the case.
    static const std::vector<NameForms::Forms> reserved = [] {
        std::vector<NameForms::Forms> forms;
        for (const QString word : {"", "admin", "administrator", "corvana", "moderator", "support", "system"}) {
            for (const QString& written : {word, word.toUpper(), word.left(1).toUpper() + word.mid(1)})
                forms.push_back(NameForms::FormsOf(written));
        }
        return forms;
    }();
    const NameForms::Forms forms = NameForms::FormsOf(name);
    return std::ranges::any_of(reserved, [&](const NameForms::Forms& word) { return word.SharesAny(forms); });
}

bool IsAllowedName(const QString& name, const QString& userId)
{
    // Only the account's own id makes its name its own: another id may look the same, such as one with O for 0.
    return IsFairName(name) && !IsReservedName(name) && (name == AccountName(userId) || !LooksLikeAccountName(name));
}

bool IsNameTaken(LocalServer& server, const QString& name, const QString& userId)
{
    // The account's own name is always free for it, even beside the name of an account whose id looks the same.
    if (name == AccountName(userId))
        return false;
    // A request may be repeated, so the very name that the player already has is never taken. Names stored before
    // the rules grew stricter may count as one with another player's.
    Store& store = server.GetStore();
    if (LacksNameForms(store))
        FillNameForms(store);
    const NameForms::Forms forms = NameForms::FormsOf(name);
    bool taken = false;
    for (const Row& player : store.Query("SELECT userID, userName FROM players"
                                         " WHERE nameKey = ? OR nameKeyWritten = ? OR nameKeyCapitals = ?",
                                         forms.Small, forms.Written, forms.Capitals)) {
        if (player.Text("userID") != userId)
            taken = true;
        else if (player.Text("userName") == name)
            return false;
    }
    return taken;
}

void Rename(LocalServer& server, const QString& userId, const QString& name)
{
    const NameForms::Forms forms = NameForms::FormsOf(name);
    server.GetStore().Execute(
        "UPDATE players SET userName = ?, nameKey = ?, nameKeyWritten = ?, nameKeyCapitals = ? WHERE userID = ?", name,
        forms.Small, forms.Written, forms.Capitals, userId);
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
