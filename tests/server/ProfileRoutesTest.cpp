#include "ServerFixture.h"

#include "base/PlayerName.h"
#include "base/Record.h"
#include "server/ChatItem.h"
#include "server/Players.h"

namespace corvana::server {
namespace {

class ProfileRoutes : public ServerFixture {
protected:
    static inline const QString Eve = "EVE0000000000003";

    std::string Rename(const QString& userId, const QString& name)
    {
        const Json change = Json::Object({{"userID", userId}, {"userName", name}});
        const HttpReply reply = Send(Post("v1/Setting/SetUserName.php").Field("data", Scrambled(change)));
        return Json::Parse(reply.Body).value_or(Json())["status"].ToString().toStdString();
    }

    int SendProfile(const Json& profile)
    {
        return Send(Post("v1/Setting/SetUser.php").Field("data", Scrambled(profile))).Status;
    }

    Json NameOf(const QString& userId) { return Players::Card(*server, userId)["userName"]; }

    /// Players whose names the others must not pass for.
    void SetNeighbours()
    {
        for (const auto& [userId, name] : {std::pair{Ann, "Alice"},
                                           {Bob, "Bob"},
                                           {Eve, "Bobby"},
                                           {"TOM0000000000006", "Tom"},
                                           {"KATE000000000007", "Kate"},
                                           {"KOVI000000000008", "Kovi"}})
            SetProfile(userId, name);
    }
};

/// Each shows as "Bobby" wherever a name is shown.
const QString LookAlikes[] = {
    "Bobby\u200B",                              // zero width space
    "Bob\u00ADby",                              // soft hyphen
    "Bo\u200Dbby",                              // zero width joiner
    "\u202EBobby",                              // right-to-left override
    "Bobby\u2060",                              // word joiner
    "Bobby" + QString::fromUcs4(U"\U000E0041"), // a tag letter, outside the first plane
};

TEST_F(ProfileRoutes, ARenameToANameThatLooksLikeAnotherPlayersIsRefused)
{
    SetProfile(Ann, "Bobby");
    SetProfile(Bob, "Bob");
    for (const QString& name : LookAlikes)
        EXPECT_EQ(Rename(Bob, name), "banned") << name.toStdString();
    EXPECT_EQ(Rename(Bob, "Eve\u200B"), "banned") << "a free name";
    for (const QString name : {"B o b b y", " BOBBY\u3000", "bob by"})
        EXPECT_EQ(Rename(Bob, name), "exists") << name.toStdString();
    EXPECT_EQ(NameOf(Bob), "Bob");

    // The blanks of a name stay as the player typed them, and a player may change their own name's.
    EXPECT_EQ(Rename(Bob, "B o b"), "success");
    EXPECT_EQ(NameOf(Bob), "B o b");
    EXPECT_EQ(Rename(Bob, "B o b"), "success");
    EXPECT_EQ(Rename(Bob, "Bo b"), "success");
    EXPECT_EQ(Rename(Eve, "Bob"), "exists");
    EXPECT_EQ(NameOf(Ann), "Bobby");
}

TEST_F(ProfileRoutes, AProfileOrAFirstCardThatBringsALookAlikeNameKeepsTheNameItHad)
{
    SetProfile(Ann, "Bobby");
    SetProfile(Bob, "Bob");
    for (const QString& name : LookAlikes) {
        SetProfile(Bob, name);
        EXPECT_EQ(NameOf(Bob), "Bob") << name.toStdString();
    }
    SetProfile(Bob, "Bob\u200B");
    SetProfile(Bob, "B o b b y");
    EXPECT_EQ(NameOf(Bob), "Bob");

    const auto bob = JoinChat(Bob);
    const auto eve = JoinChat(Eve);
    const Json card = Json::Object({{"userID", Eve}, {"userName", "Eve\u200B"}, {"level", 3}});
    eve->Send(ToJsonText(ChatItem{0, card, "hi", 1'900'000'000, {}, ChatItem::Text, ChatItem::Global}));
    ASSERT_TRUE(HasReceived(*bob, 1));
    EXPECT_EQ(bob->received[0]["user"]["userName"], "g-" + Eve);
    EXPECT_EQ(NameOf(Eve), "g-" + Eve);
}

TEST_F(ProfileRoutes, ANameStoredBeforeTheRulesTightenedStaysAndStillCounts)
{
    server->GetStore().Execute("INSERT INTO players (userID, userName) VALUES (?, ?), (?, ?)", Ann, "Ann\u200B", Bob,
                               "A n n");
    SetProfile(Ann, "Ann\u200B");
    SetProfile(Bob, "A n n");
    EXPECT_EQ(NameOf(Ann), "Ann\u200B");
    EXPECT_EQ(NameOf(Bob), "A n n");

    EXPECT_EQ(Rename(Eve, "Ann"), "exists");
    EXPECT_EQ(Rename(Bob, "A n n"), "success") << "a repeated request";
    EXPECT_EQ(Rename(Ann, "Ann\u200B"), "banned") << "the name rules";
    EXPECT_EQ(Rename(Bob, "ANN"), "exists") << "another player has it";
    EXPECT_EQ(Rename(Ann, "ANN"), "exists") << "another player has it";
    EXPECT_EQ(NameOf(Bob), "A n n");
}

/// Beside the neighbours, each shows as one of their names or as nothing, with what a rename to it answers.
const std::pair<QString, std::string> Unfair[] = {
    {"Bob\u3164", "banned"},          // a Hangul filler
    {"Qzx\u2028yy", "banned"},        // a line separator, which breaks the name's line like a line feed
    {"Qzx\u2029yy", "banned"},        // a paragraph separator
    {"Bo\u034Fb", "banned"},          // a combining grapheme joiner
    {"Bob\u2800", "exists"},          // a blank pattern of Braille, a blank like any other
    {"\u3164\u3164\u3164", "banned"}, // fillers only
    {"\u115F\u115F\u115F", "banned"},
    {"\u2800\u2800\u2800", "banned"},
    {"\u0301\u0301\u0301", "banned"}, // combining marks only
    {" \u0301\u0301", "banned"},      // marks on a blank, or on a letter that shows nothing
    {"\u2800\u0301\u0301", "banned"},
    {"\uE000\uE000\uE000", "banned"}, // letters for private use, which no font of the game has
    {"\uE000\u0301\u0301", "banned"},
    {"\u0378\u0378\u0378", "banned"}, // letters that Unicode has not assigned yet
    {"-.-", "banned"},                // punctuation only
    {"+$+", "banned"},                // signs only
    {"\u0410lice", "banned"},         // a Cyrillic A
    {"B\u043Eb", "banned"},           // a Cyrillic o
    {"Bobb\u0443", "banned"},         // a Cyrillic u
    {"\u0391lice", "banned"},         // a Greek Alpha
    // Written in one script, and in capitals or as written each letter looks like one of a neighbour's name.
    {"\u0412\u041E\u0412", "exists"},             // Cyrillic capitals
    {"\u0412\u041E\u0412\u0412\u0423", "exists"}, // Bobby
    {"\u0422\u041E\u041C", "exists"},
    {"\u041A\u0410\u0422\u0415", "exists"},
    {"\u0392\u039F\u0392", "exists"}, // Greek capitals
    {"\u039A\u0391\u03A4\u0395", "exists"},
    {"\u0412\u043E\u0412", "exists"},                   // Cyrillic, in mixed case
    {"\u0432\u043E\u0432", "exists"},                   // Cyrillic small letters, which in capitals look like "BOB"
    {"\u039A\u03BF\u03BD\u03B9", "exists"},             // Greek as written, though not in capitals nor in small letters
    {"\u0405\u0423\u0405\u0422\u0415\u041C", "banned"}, // a reserved word in Cyrillic capitals
};
/// Each is written in one script, and nobody else has it, nor a name that looks like it in any case.
const QString Fair[] = {
    "Za\u017C\u00F3\u0142\u0107",
    "\u0416\u043E\u0440\u0430",
    "\u041E\u041B\u042C\u0413\u0410",
    "\u5C71\u7530\u592A\u90CE",
    "Kim \uCCA0\uC218",
    QString::fromUcs4(U"\U0001F409\U0001F409"),
    "\u0391\u0398\u0397\u039D\u0391",
    "\u2605\u2665\u2605", // pictures that are no emoji
    "ALLCE",              // ALICE with an L, which a look-alike of capital I is not
};

TEST_F(ProfileRoutes, ARenameThatShowsAsNothingOrPassesForAnotherPlayersNameIsRefused)
{
    SetNeighbours();
    const QString carl = "CARL000000000004";
    SetProfile(carl, "Carl");
    for (const auto& [name, answer] : Unfair)
        EXPECT_EQ(Rename(carl, name), answer) << name.toStdString();
    EXPECT_EQ(NameOf(carl), "Carl");
    for (const QString& name : Fair) {
        EXPECT_EQ(Rename(carl, name), "success") << name.toStdString();
        EXPECT_EQ(NameOf(carl), name);
    }
    EXPECT_EQ(Rename(carl, "Carl \u2764\uFE0F"), "success") << "an emoji drawn in colour";

    // Written in one script, but every letter looks like one of another player's name.
    SetProfile("DAN0000000000005", "Scope");
    EXPECT_EQ(Rename(carl, "\u0405\u0441\u043E\u0440\u0435"), "exists");
}

TEST_F(ProfileRoutes, AFirstProfileOrCardWithARefusedNameIsNamedAfterTheAccount)
{
    SetNeighbours();
    const auto newcomer = [](int number) { return QString("NEW%1").arg(number, 13, 10, QChar('0')); };
    std::vector<QString> refused;
    for (const auto& [name, answer] : Unfair)
        refused.push_back(name);
    refused.insert(refused.end(), {QString(4'096, 'x'), QString(PlayerName::MaxLength + 1, 'x'), "ab", "", "Bob"});

    const auto listener = JoinChat(Ann);
    int number = 0;
    for (const QString& name : refused) {
        const QString byProfile = newcomer(++number);
        SetProfile(byProfile, name);
        EXPECT_EQ(NameOf(byProfile), "g-" + byProfile) << name.toStdString();

        const QString byCard = newcomer(++number);
        const auto socket = JoinChat(byCard);
        const Json card = Json::Object({{"userID", byCard}, {"userName", name}});
        socket->Send(ToJsonText(ChatItem{0, card, "hi", 1'900'000'000, {}, ChatItem::Text, ChatItem::Global}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listener->received.empty(); }));
        EXPECT_EQ(listener->received.back()["user"]["userName"], "g-" + byCard) << name.toStdString();
        EXPECT_EQ(NameOf(byCard), "g-" + byCard) << name.toStdString();
        listener->received.clear();
    }
    for (const QString& name : Fair) {
        const QString player = newcomer(++number);
        SetProfile(player, name);
        EXPECT_EQ(NameOf(player), name);
    }

    // That name is the account's own, and nobody else may take one that looks like it.
    const QString last = newcomer(number);
    EXPECT_EQ(Rename(Ann, "g-" + last), "banned");
    EXPECT_EQ(Rename(Ann, "G-" + last.toLower()), "banned");
    EXPECT_EQ(Rename(Ann, "g-" + newcomer(999)), "banned") << "a player who has no profile yet";
    EXPECT_EQ(Rename(Bob, "g-1234567"), "success") << "a name as the game gives a new player";

    // Only the account's own id makes the name its own: not an id that looks like it, with letters O for zeros.
    const QString lookAlike = "ANNOOOOOOOOOOOO1";
    SetProfile(lookAlike, "Olga");
    EXPECT_EQ(Rename(lookAlike, "g-" + Ann), "banned");
    EXPECT_EQ(Rename(Ann, "g-" + Ann), "success");
    EXPECT_EQ(Rename(lookAlike, "g-" + Ann), "banned");
    EXPECT_EQ(Rename(lookAlike, "g-" + lookAlike), "success") << "beside the account whose name looks like it";
    EXPECT_EQ(NameOf(Ann), "g-" + Ann);
}

TEST_F(ProfileRoutes, NamesOfADatabaseFromBeforeTheirComparableFormStayAndCountAsTaken)
{
    // The first was written by a server that compared names letter by letter, which let the Cyrillic look-alike in.
    // The second by one that kept a form of each name in which capitals that look alike could differ.
    const char* earlierForms[] = {nullptr, "ICU 72.1, Unicode 15.0, form 1"};
    for (const char* version : earlierForms) {
        SCOPED_TRACE(version ? version : "no forms");
        server.reset();
        {
            Store old(folder.filePath("server/corvana.sqlite"));
            old.Execute("DROP TABLE players");
            old.Execute("DROP TABLE IF EXISTS nameForms");
            old.Execute(R"(CREATE TABLE players (
                userID TEXT PRIMARY KEY,
                googleID TEXT NOT NULL DEFAULT '',
                userName TEXT NOT NULL DEFAULT '',
                gender INTEGER NOT NULL DEFAULT 0,
                flag INTEGER NOT NULL DEFAULT 0,
                image INTEGER NOT NULL DEFAULT 0,
                level INTEGER NOT NULL DEFAULT 0,
                lastSeen INTEGER NOT NULL DEFAULT 0))");
            old.Execute("INSERT INTO players (userID, userName, level) VALUES (?, ?, 5), (?, ?, 6), (?, ?, 7)", Ann,
                        "Bob", Bob, "B\u043Eb", "TOM0000000000006", "Tom");
            // Enough players that their forms are given in several steps.
            old.Execute(R"(WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 2500)
                INSERT INTO players (userID, userName) SELECT printf('P%015d', n), 'Lord ' || n FROM numbers)");
            if (version) {
                // Close to the forms of then, which folded case first and so made "m" look like "rn".
                old.Execute("ALTER TABLE players ADD COLUMN nameKey TEXT");
                old.Execute("UPDATE players SET nameKey = replace(lower(replace(userName, ' ', '')), 'm', 'rn')");
                old.Execute("CREATE INDEX playersByName ON players (nameKey)");
                old.Execute("CREATE TABLE nameForms (version TEXT NOT NULL)");
                old.Execute("INSERT INTO nameForms (version) VALUES (?)", QString(version));
            }
        }
        Restart();

        EXPECT_EQ(NameOf(Ann), "Bob");
        EXPECT_EQ(NameOf(Bob), "B\u043Eb");
        EXPECT_EQ(Players::Card(*server, Bob)["level"], 6);
        SetProfile(Ann, "Bob");
        SetProfile(Bob, "B\u043Eb");
        EXPECT_EQ(NameOf(Ann), "Bob");
        EXPECT_EQ(NameOf(Bob), "B\u043Eb");

        EXPECT_EQ(Rename(Eve, "BOB"), "exists");
        EXPECT_EQ(Rename(Ann, "bob"), "exists") << "another player has it";
        EXPECT_EQ(Rename(Ann, "Bob"), "success") << "a repeated request";
        SetProfile(Eve, "Bob");
        EXPECT_EQ(NameOf(Eve), "g-" + Eve);
        EXPECT_EQ(Rename(Eve, "\u0422\u041E\u041C"), "exists") << "Tom in Cyrillic capitals";

        for (const QString name : {"LORD 1", "Lord 1000", "lord1001", "Lord 2500"})
            EXPECT_EQ(Rename(Eve, name), "exists") << name.toStdString();
        EXPECT_EQ(Rename(Eve, "Lord 2501"), "success");

        Restart();
        EXPECT_EQ(Rename(Eve, "Bob"), "exists");
        EXPECT_EQ(Rename(Eve, "\u0422\u041E\u041C"), "exists");
        EXPECT_EQ(NameOf(Bob), "B\u043Eb");
    }
}

TEST_F(ProfileRoutes, AProfileWithAValueThatNoGameSendsIsRefusedWhole)
{
    const auto profile = [](const QString& key, const Json& value) {
        return Json::Object({{"userID", Eve},
                             {"googleID", ""},
                             {"userName", "Eve"},
                             {"gender", 0},
                             {"flag", 0},
                             {"image", 0},
                             {"level", 0}})
            .Set(key, value);
    };
    const std::pair<const char*, Json> refused[] = {
        {"userName", Json::Array({"a"})},
        {"userName", 5},
        {"googleID", Json::Object({{"a", 1}})},
        {"level", -5},
        {"level", "7"},
        {"gender", -7},
        {"gender", 2},
        {"gender", "1"},
        {"flag", 99999},
        {"flag", -2},
        {"flag", 246},
        {"image", -1},
        {"image", 12},
        {"image", 999},
        {"image", 1001},
        {"image", true},
    };
    for (const auto& [key, value] : refused) {
        EXPECT_EQ(SendProfile(profile(key, value)), 400) << key << " " << value.Write().toStdString();
        EXPECT_FALSE(Players::Exists(*server, Eve)) << key << " " << value.Write().toStdString();
    }

    // The flag of no choice, the first and the last, a photo and a level far beyond the first.
    const std::pair<const char*, Json> taken[] = {
        {"flag", -1},    {"flag", 0},        {"flag", 245},         {"gender", 1},         {"image", 11},
        {"image", 1000}, {"level", 100'000}, {"googleID", nullptr}, {"userName", nullptr},
    };
    for (const auto& [key, value] : taken) {
        EXPECT_EQ(SendProfile(profile(key, value)), 200) << key << " " << value.Write().toStdString();
        if (!value.IsNull()) {
            EXPECT_EQ(Players::Card(*server, Eve)[key], value) << key;
        }
    }
}

// The game never sends a null, and a number that came as null would otherwise be taken as missing and reset to 0.
TEST_F(ProfileRoutes, ANullOrMissingValueInAProfileIsRefusedOrLeavesTheStoredValue)
{
    const Json stored = Json::Object({{"userID", Eve},
                                      {"googleID", "eve-linked"},
                                      {"userName", "Eve"},
                                      {"gender", 1},
                                      {"flag", 5},
                                      {"image", 3},
                                      {"level", 50}});
    ASSERT_EQ(SendProfile(stored), 200);
    const Json card = Players::Card(*server, Eve);
    for (const char* key : {"gender", "flag", "image", "level"}) {
        Json nulled = stored;
        EXPECT_EQ(SendProfile(nulled.Set(key, nullptr)), 400) << key;
        EXPECT_EQ(Players::Card(*server, Eve), card) << key;
    }
    // A text that is null is taken as it always was, and the stored one stays.
    Json nulled = stored;
    EXPECT_EQ(SendProfile(nulled.Set("userName", nullptr).Set("googleID", nullptr).Set("level", 51)), 200);
    EXPECT_EQ(Players::Card(*server, Eve)["userName"], "Eve");
    EXPECT_EQ(Players::Card(*server, Eve)["level"], 51);
    const auto googleId = [this] {
        return server->GetStore().First("SELECT googleID FROM players WHERE userID = ?", Eve)->Text("googleID");
    };
    EXPECT_EQ(googleId(), "eve-linked");

    // A missing one keeps it too, while the empty one that a game sends after signing out clears it.
    Json missing = stored;
    missing.Remove("googleID");
    EXPECT_EQ(SendProfile(missing.Set("level", 52)), 200);
    EXPECT_EQ(googleId(), "eve-linked");
    EXPECT_EQ(Players::Card(*server, Eve)["level"], 52);
    Json signedOut = stored;
    EXPECT_EQ(SendProfile(signedOut.Set("googleID", "")), 200);
    EXPECT_EQ(googleId(), "");
}

} // namespace
} // namespace corvana::server
