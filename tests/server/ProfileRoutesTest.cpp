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

/// Beside "Alice", "Bob" and "Bobby", each shows as one of them or as nothing.
const QString Unfair[] = {
    "Bob\u3164",          // a Hangul filler
    "Bo\u034Fb",          // a combining grapheme joiner
    "Bob\u2800",          // a blank pattern of Braille
    "\u3164\u3164\u3164", // fillers only
    "\u115F\u115F\u115F", "\u2800\u2800\u2800",
    "\u0410lice", // a Cyrillic A
    "B\u043Eb",   // a Cyrillic o
    "Bobb\u0443", // a Cyrillic u
    "\u0391lice", // a Greek Alpha
};
/// Each is written in one script, and nobody else has it.
const QString Fair[] = {"Za\u017C\u00F3\u0142\u0107", "\u0416\u043E\u0440\u0430", "\u5C71\u7530\u592A\u90CE"};

TEST_F(ProfileRoutes, ARenameThatShowsAsNothingOrPassesForAnotherPlayersNameIsRefused)
{
    SetProfile(Ann, "Alice");
    SetProfile(Bob, "Bob");
    SetProfile(Eve, "Bobby");
    const QString carl = "CARL000000000004";
    SetProfile(carl, "Carl");
    for (const QString& name : Unfair)
        EXPECT_THAT(Rename(carl, name), testing::AnyOf("banned", "exists")) << name.toStdString();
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
    SetProfile(Ann, "Alice");
    SetProfile(Bob, "Bob");
    SetProfile(Eve, "Bobby");
    const auto newcomer = [](int number) { return QString("NEW%1").arg(number, 13, 10, QChar('0')); };
    std::vector<QString> refused(std::begin(Unfair), std::end(Unfair));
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
    EXPECT_EQ(Rename(Ann, "g-" + Ann), "success");
    EXPECT_EQ(Rename(Bob, "g-1234567"), "success") << "a name as the game gives a new player";
}

TEST_F(ProfileRoutes, NamesOfADatabaseFromBeforeTheirComparableFormStayAndCountAsTaken)
{
    // Written by a server that compared names letter by letter, which let the Cyrillic look-alike in.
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
        old.Execute("INSERT INTO players (userID, userName, level) VALUES (?, ?, 5), (?, ?, 6)", Ann, "Bob", Bob,
                    "B\u043Eb");
        // Enough players that their forms are given in several steps.
        old.Execute(R"(WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 2500)
            INSERT INTO players (userID, userName) SELECT printf('P%015d', n), 'Lord ' || n FROM numbers)");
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

    for (const QString name : {"LORD 1", "Lord 1000", "lord1001", "Lord 2500"})
        EXPECT_EQ(Rename(Eve, name), "exists") << name.toStdString();
    EXPECT_EQ(Rename(Eve, "Lord 2501"), "success");

    Restart();
    EXPECT_EQ(Rename(Eve, "Bob"), "exists");
    EXPECT_EQ(NameOf(Bob), "B\u043Eb");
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
