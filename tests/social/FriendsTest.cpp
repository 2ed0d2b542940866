/*
 * Plays friend invitations, the friend list and the block list through the game's panels, against
 * a local server on which OtherPlayer objects act as further accounts. The static helpers of the
 * fixture talk to that server directly for the other side, while InviteFromCard and ExpectBox go
 * through the screen as the player does. Replies come from the server unless a test scripts them
 * or holds them back, which lets it close a panel before the answer arrives. Two tests measure
 * where the notice bar lies instead of what the server stores.
 */
#include "server/LocalServer.h"
#include "shell/effects/CurtainManager.h"
#include "social/announcements/GlobalMessageManager.h"
#include "social/friends/OpenFriends.h"
#include "social/players/ViewPlayer.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"
#include "support/Screen.h"

namespace corvana {
namespace {

using testing::ElementsAre;

class FriendsTest : public GameTest {
protected:
    static inline const QString AddPath = "v1/Friend/Add.php";
    static inline const QString AnswerPath = "v1/Friend/AcceptingDecliningInvitations.php";

    // Sends as another player, past the screen, and gives back the bare status word, so that tests
    // can tell "success", "friend", "exists" and "error" apart.
    static QString Invite(OtherPlayer& sender, const QString& receiverID)
    {
        return sender.Ask(AddPath, {{"senderID", sender.Id()}, {"receiverID", receiverID}})["status"].ToString();
    }

    // The roles swap compared with Invite: the player who answers goes in userID, and the one who
    // sent the invitation goes in receiverID.
    static QString Accept(OtherPlayer& invited, const QString& inviterID)
    {
        const OtherPlayer::Form form{{"userID", invited.Id()}, {"receiverID", inviterID}, {"action", "accept"}};
        return invited.Ask(AnswerPath, form)["status"].ToString();
    }

    // The card is left to settle before the click, as the button belongs to the panel that Show
    // has just opened.
    void InviteFromCard(const UserData& player)
    {
        ViewPlayer::Show(player);
        Settle();
        Click("addFriend");
    }

    // A wrong text is reported without ending the test, and the box is confirmed either way, so
    // that the following step does not start behind it.
    void ExpectBox(const QString& text)
    {
        EXPECT_TRUE(ShowsText(text)) << text.toStdString();
        Click("MessageBox/ok");
    }

    void OpenFromCentre() { OpenFromCenter("friends"); }
};

TEST_F(FriendsTest, WaitingInvitationsAreCountedAtLoadAndAnswered)
{
    StartAt(30);
    OtherPlayer ann(Server(), "Lady Annabel", 4, 22, 131);
    OtherPlayer bob(Server(), "Sir Bobbington", 2, 40, 57);
    OtherPlayer cid(Server(), "Cid the Bold", 7, 3, 1204);
    OtherPlayer eve(Server(), "<b>Eve<b> & 🐉 " + QString(40, 'W'), 9, 7);
    for (OtherPlayer* player : {&ann, &bob, &cid, &eve})
        EXPECT_EQ(Invite(*player, GameData.userID), "success");
    // 7500 seconds away are 2 hours (7200) and 5 minutes (300), which is the "2H 05M ago" read
    // from Annabel's row below.
    Restart(7500);
    // The count stands for invitations still waiting, not for friends: it is 4 while the friend
    // list is empty, 2 after two acceptances and 0 at the end.
    EXPECT_EQ(GameData.friendCount, 4);

    OpenFromCentre();
    EXPECT_TRUE(Shows("noFriends"));
    Screenshot("OpenFriends-invited");
    Click("requests/Lady Annabel/accept");
    Click("requests/Cid the Bold/accept");
    EXPECT_FALSE(Shows("noFriends"));
    EXPECT_EQ(TextOf("OpenFriends/friends/Lady Annabel"), "Lady Annabel | Last online: 2H 05M ago | 131");
    EXPECT_EQ(GameData.friendCount, 2);
    Screenshot();

    // A reply of 200 is not enough: "SUCCESS" in capitals counts as a failed decline, and the
    // invitation must stay in the list so that the same button can be pressed again.
    Script(AnswerPath, 200, R"({"status":"SUCCESS"})");
    Click("requests/Sir Bobbington/decline");
    ExpectBox("could not be declined");
    Script(AnswerPath, {});
    Click("requests/Sir Bobbington/decline");
    // Of four invitations two were accepted and one declined, so a single accept button is left
    // and the bare name below finds it.
    EXPECT_EQ(CountOf("accept"), 1);

    // The last answer is confirmed only after the panel has gone.
    HeldReplies acceptance = HoldReplies(AnswerPath);
    Click("accept");
    acceptance.Await();
    EXPECT_FALSE(IsEnabled("decline"));
    Click("OpenFriends/close");
    acceptance.Answer(HttpReply::Answer(200, R"({"status":"success"})"));
    Settle();
    EXPECT_EQ(GameData.friendCount, 0);

    // Annabel was accepted and is told so, whereas Bobbington, who was declined, may invite again.
    EXPECT_EQ(Invite(ann, GameData.userID), "friend");
    EXPECT_EQ(Invite(bob, GameData.userID), "success");
}

TEST_F(FriendsTest, AnInvitationFromTheCardReachesTheOtherPlayer)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Bob");
    bob.JoinChat();

    InviteFromCard(bob.Card);
    // The message to Bob and the notice on screen are separate events, so both are awaited; this
    // also makes sure that Received has a first element to read.
    WaitFor([&] { return !bob.Received.empty() && ShowsText("Invitation sent!"); });
    EXPECT_EQ(bob.Received[0].msgType, ChatMessageType::FriendInvitation);
    EXPECT_EQ(bob.Received[0].user->userID, GameData.userID);
    // The player's own invitation to Bob is still open, so one in the other direction is refused
    // too.
    EXPECT_EQ(Invite(bob, GameData.userID), "exists");
    EXPECT_EQ(Invite(bob, bob.Id()), "error");
    EXPECT_EQ(Invite(bob, "NOBODY0000000000"), "error");

    InviteFromCard(bob.Card);
    ExpectBox("already waiting");
    EXPECT_EQ(Accept(bob, GameData.userID), "success");
    // The first acceptance used the invitation up, so a second finds nothing to accept.
    EXPECT_EQ(Accept(bob, GameData.userID), "error");
    InviteFromCard(bob.Card);
    ExpectBox("already friends");
    // The two refused attempts brought Bob no further message.
    EXPECT_EQ(bob.Received.size(), 1u);

    OpenFromCentre();
    EXPECT_TRUE(Shows("OpenFriends/friends/Bob"));
    EXPECT_FALSE(Shows("requests"));
}

TEST_F(FriendsTest, TheNoticeOfASentInvitationLeavesThePanelTitlesClear)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Bob");
    // Both rectangles are mapped to the scene, since coordinates local to two different items
    // could not be compared. The title's parent is measured, so the plate around the text has to
    // stay clear as well.
    const auto expectTitlesClear = [&](const char* panel) {
        const QQuickItem& notice = Find("localMessageBar");
        const QRectF noticeRect = notice.mapRectToScene(notice.boundingRect());
        for (const QQuickItem* title : GetScreen().FindAll("title")) {
            const QQuickItem& plate = *title->parentItem();
            EXPECT_FALSE(noticeRect.intersects(plate.mapRectToScene(plate.boundingRect())))
                << panel << ": " << TextOf("localMessageBar").toStdString() << " over "
                << title->property("text").toString().toStdString();
        }
    };

    bob.Say("Anyone up for a cave run tonight?");
    Click("menuChat");
    WaitFor([&] { return ShowsText("cave run tonight"); });
    InviteFromCard(bob.Card);
    WaitFor([&] { return ShowsText("Invitation sent!"); });
    expectTitlesClear("chat");
    Screenshot("OpenChat-invitationSent");

    Click("menuChat");
    Skip(6, 0.5);
    Click("mergeEvent");
    // The same text is put up directly, so the layout can be checked over this dialog without
    // another invitation.
    GlobalMessageManager::Self->SendLocalMessage("Invitation sent!");
    Pass(0.1);
    expectTitlesClear("the tallest dialog");
}

TEST_F(FriendsTest, ANoticeOverAPanelLeavesThePlayersNameAndCountersClear)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Bob");
    // Unlike the test above, this measures the items themselves, not their parents, and adds the
    // named ones to the titles found on screen. The names have to fit the panel that is open,
    // because Find hands back a reference for each.
    const auto expectClear = [&](const char* where, const QStringList& names) {
        const QQuickItem& notice = Find("localMessageBar");
        const QRectF noticeRect = notice.mapRectToScene(notice.boundingRect());
        std::vector<QQuickItem*> kept = GetScreen().FindAll("title");
        for (const QString& name : names)
            kept.push_back(&Find(name));
        for (const QQuickItem* item : kept) {
            EXPECT_FALSE(noticeRect.intersects(item->mapRectToScene(item->boundingRect())))
                << where << ": the notice lies over " << item->objectName().toStdString() << " "
                << Screen::Texts(*item).join(" ").toStdString();
        }
    };
    const QStringList topBar = {"lordName", "level", "money", "stat", "rubies"};

    bob.Say("Anyone up for a cave run tonight?");
    Click("menuChat");
    WaitFor([&] { return ShowsText("cave run tonight"); });
    InviteFromCard(bob.Card);
    WaitFor([&] { return ShowsText("Invitation sent!"); });
    expectClear("chat", topBar);
    Screenshot("OpenChat-invitationSentClear");

    Click("menuChat");
    Skip(6, 0.5);
    Click("mergeEvent");
    GlobalMessageManager::Self->SendLocalMessage("Invitation sent!");
    Pass(0.1);
    expectClear("the tallest dialog", topBar);
    Screenshot("WeaponryAppreciationPanel-notice");

    Click("WeaponryAppreciationPanel/close");
    Skip(6, 0.5);
    OpenFromCenter("dungeons");
    // The curtain must be gone first, or the click on the shop would come while the cave is still
    // covered.
    WaitFor([] { return !CurtainManager::Instance->CaveCurtain()->Shown; });
    Click("dungeonShop");
    GlobalMessageManager::Self->SendLocalMessage("Invitation sent!");
    Pass(0.1);
    // The cave shop is checked against its own counters, not those of topBar.
    expectClear("the cave shop", {"back", "energy", "coins"});
    Screenshot("OpenDungeonShop-notice");
}

TEST_F(FriendsTest, AFailedInvitationIsExplainedLongAfterTheCardHasClosed)
{
    Start();
    HeldReplies invitations = HoldReplies(AddPath);

    // An id with small letters is turned down before a request is made; the same id in capitals
    // goes out in the loop below.
    InviteFromCard({.userID = "eve0000000000001"});
    EXPECT_TRUE(RequestsTo(AddPath).empty());

    // Status 200 alone proves nothing: an empty body counts as not sent, and a page that is not
    // JSON as a general error. "FRIEND" in capitals is still understood as an existing friendship.
    const std::pair<HttpReply, QString> cases[] = {
        {HttpReply::Answer(429), "Too many requests"},
        {HttpReply::Answer(500), "could not be sent"},
        {HttpReply::Answer(200), "could not be sent"},
        {HttpReply::Answer(200, "<html>"), "Something went wrong"},
        {HttpReply::Answer(200, R"({"status":"FRIEND"})"), "already friends"},
    };
    for (const auto& [reply, text] : cases) {
        InviteFromCard({.userID = "EVE0000000000001"});
        invitations.Answer(reply);
        Settle();
        ExpectBox(text);
    }
}

TEST_F(FriendsTest, BlockedPlayersAreListedAndUnblocked)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Loud Larry", 5);
    // The second id belongs to no account created here, yet it must get a row of its own, or the
    // player could not unblock it.
    GameData.BlockUser = {bob.Id(), "GONE000000000000"};

    OpenFromCentre();
    Screenshot("OpenFriends-empty");
    Click("OpenFriends/tab1");
    EXPECT_EQ(CountOf("unblock"), 2);
    Screenshot("OpenFriends-blocked");
    Click("Loud Larry/unblock");
    EXPECT_THAT(GameData.BlockUser, ElementsAre("GONE000000000000"));
    // One row is left, so the button needs no name in front.
    Click("unblock");
    Click("OpenFriends/close");

    HeldReplies download = HoldReplies("v1/Friend/GetFriends.php");
    OpenFromCentre();
    Click("OpenFriends/tab1");
    EXPECT_TRUE(Shows("nobodyBlocked"));
    // This one request stems from the first visit. With nobody blocked any more, opening the tab
    // asks for no names.
    EXPECT_EQ(RequestsTo("v1/Friend/GetUserList.php").size(), 1u);

    // Closing gives up the download that is still under way.
    download.Await();
    Click("OpenFriends/close");
    download.Answer(HttpReply::Answer(200, R"({"status":"success","data":{"friends":[{}]}})"));
    Settle();
    // Giving up is logged once, with code 0 as no reply had come, and the answer that arrives late
    // adds no second line.
    EXPECT_EQ(std::ranges::count(LogLines, "Błąd podczas wysyłania danych: Request aborted Kod odpowiedzi: 0"), 1);
}

} // namespace
} // namespace corvana
