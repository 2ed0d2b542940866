#include "ServerFixture.h"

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
    EXPECT_EQ(bob->received[0]["user"]["userName"], "");
    EXPECT_EQ(NameOf(Eve), "");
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
TEST_F(ProfileRoutes, AProfileWithANullNumberIsRefusedAndTheStoredOneStays)
{
    const Json stored = Json::Object({{"userID", Eve},
                                      {"googleID", ""},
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
    // A text that is null is taken as it always was, and the name stays.
    Json nulled = stored;
    EXPECT_EQ(SendProfile(nulled.Set("userName", nullptr).Set("level", 51)), 200);
    EXPECT_EQ(Players::Card(*server, Eve)["userName"], "Eve");
    EXPECT_EQ(Players::Card(*server, Eve)["level"], 51);
}

} // namespace
} // namespace corvana::server
