/*
 * Covers the bars that scroll announcements across the screen and the check of a player's place at
 * milestone levels. SlayAt or PlayerUpdateLevel::Send leads to a request to the server. The
 * announcement then comes back over the chat and reaches both players, and GlobalMessageManager
 * shows such items one after another. The level already dealt with is kept in Settings under
 * "Level", which decides whether a later kill asks again.
 */
#include "core/fight/MonsterLogic.h"
#include "core/game/Game.h"
#include "core/text/Language.h"
#include "platform/Settings.h"
#include "server/LocalServer.h"
#include "social/announcements/GlobalMessageManager.h"
#include "social/announcements/PlayerUpdateLevel.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

const QString PlaceCheck = "v1/Check/PlayerLevel.php";

class Announcements : public GameTest {
protected:
    static GlobalMessageManager& Bars() { return *GlobalMessageManager::Self; }

    // Kills one monster at the given level with a single tap. DPS is zero so that the monster
    // cannot die before the tap, and the damage is read from its hit points only after it has been
    // set up and has had time to appear.
    void SlayAt(int level)
    {
        GameData.DPS = 0;
        Game::Instance->monsterLogic->InitMonster();
        Pass(2);
        GameData.Level = level;
        GameData.lastTicketLevel = level + 1; // No train ticket is to cover the screen.
        GameData.Damage = GameData.currentMonsterHP;
        Tap("monster");
    }
};

TEST_F(Announcements, AMilestoneIsAnnouncedOnceWithThePlayersPlace)
{
    StartAt(30, [] { GameData.userName = "Sir Tapsalot"; });
    OtherPlayer bob(Server(), "Bob");
    bob.JoinChat();
    // Bob's place stays 1 when he asks again, so a repeated check does not use up another place
    // and the player comes second.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(bob.Ask(PlaceCheck, {{"userID", bob.Id()}, {"level", "99"}})["data"].ToInt(), 1);

    SlayAt(99);
    WaitFor([&] { return Shows("messageBar") && !bob.Received.empty(); });
    EXPECT_EQ(TextOf("messageBar"), "Sir Tapsalot is the 2nd player to conquer level 99!");
    EXPECT_EQ(bob.Received.front().msgType, ChatMessageType::Level100);
    EXPECT_EQ(TextOf("announcementBadge"), "1");
    Skip(4.4, 0.2);
    Screenshot("AnnouncementBar");
    Click("menuChat");
    EXPECT_FALSE(Shows("announcementBadge"));

    Restart();
    SlayAt(99);
    // The request from before the restart is the only one, so the milestone is remembered across
    // runs.
    EXPECT_EQ(RequestsTo(PlaceCheck).size(), 1u);
}

TEST_F(Announcements, APlacePastTheLimitOrAFailedCheckIsAskedAgainOneAtATime)
{
    StartAt(30);
    // Returns the number of requests so far, not the new ones. Send is called twice to show that a
    // second call adds nothing while the first is under way.
    const auto requestsAfterKillsAt = [&](int level) {
        GameData.Level = level;
        PlayerUpdateLevel::Self->Send();
        PlayerUpdateLevel::Self->Send();
        Pass(0.1);
        return RequestsTo(PlaceCheck).size();
    };
    Script(PlaceCheck, 500, "");
    EXPECT_EQ(requestsAfterKillsAt(99), 1u);
    Script(PlaceCheck, 200, R"({"status":"success","data":4})");
    EXPECT_EQ(requestsAfterKillsAt(99), 2u);
    EXPECT_EQ(requestsAfterKillsAt(100), 2u);
    EXPECT_EQ(requestsAfterKillsAt(9999), 2u);
    // Neither the failed check nor the reply of 4 for level 99 was saved, so that level could be
    // asked about again. Levels 100 and 9999 caused no request at all.
    EXPECT_EQ(Settings::GetInt("Level"), 0);
    EXPECT_EQ(requestsAfterKillsAt(499), 3u);
    EXPECT_EQ(Settings::GetInt("Level"), 499);
    // Level 199 lies below the saved 499, so nothing is sent.
    EXPECT_EQ(requestsAfterKillsAt(199), 3u);
}

TEST_F(Announcements, EveryKindScrollsInTurnAndLocalNoticesWaitForThem)
{
    StartAt(30);
    const UserData ann{.userName = "<b>Ann</b>"};
    using enum ChatMessageType;
    // Pairs each item with the start of its bar's text. The first lacks a user and a level and so
    // reads 0, markup in a name is shown as written, the line break becomes a space, and a kind
    // without an announcement gives "Message Error".
    const std::pair<ChatData, QString> cases[] = {
        {{.message = "x", .msgType = Level200}, "is the 0th player to conquer level 0!"},
        {{.user = ann, .msgType = SupremeGear}, "<b>Ann</b> has won a supreme item!"},
        {{.user = ann, .msgType = SupremePets}, "<b>Ann</b> has won a supreme companion!"},
        {{.user = ann, .message = "a\nb", .msgType = PremiumMessage}, "<b>Ann</b> proclaims: a b"},
        {{.user = ann, .msgType = FriendInvitation}, "<b>Ann</b> has sent you a friend invitation!"},
        {{.message = "at noon", .msgType = ServerMaintenanceWork}, "Server maintenance: at noon"},
        {{.user = ann, .message = "1", .msgType = Emoticon}, "Message Error"},
    };
    for (const auto& [item, text] : cases)
        Bars().AddMessage(item);
    const QString invitationSent = Language::Load("Lord.InvitationSend");
    Bars().SendLocalMessage(invitationSent);
    Bars().SendLocalMessage("Second");
    // The invitation is only queued so far. The count rises once its turn has come, as the check
    // after the loop shows.
    EXPECT_EQ(GameData.friendCount, 0);

    for (const auto& [item, text] : cases) {
        const QString shown = TextOf("messageBar");
        EXPECT_TRUE(shown.startsWith(text)) << shown.toStdString();
        EXPECT_FALSE(Shows("localMessageBar"));
        // Waits until the text changes or the bar goes, but at most 15 seconds, so a stuck bar
        // fails the next comparison instead of hanging the test.
        for (int second = 0; second < 15 && Shows("messageBar") && TextOf("messageBar") == shown; ++second)
            Skip(1);
    }
    EXPECT_EQ(GameData.friendCount, 1);
    EXPECT_FALSE(Shows("messageBar"));
    EXPECT_EQ(TextOf("localMessageBar"), invitationSent);
    Screenshot("LocalMessageBar");
    Skip(5.5, 0.5);
    EXPECT_EQ(TextOf("localMessageBar"), "Second");
    Skip(5, 0.5);
    EXPECT_FALSE(Shows("localMessageBar"));
}

} // namespace
} // namespace corvana
