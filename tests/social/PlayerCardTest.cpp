/*
 * Checks the player card in two running games and the chat between two players without one. The
 * first test opens a stored player's card, enlarges the photo and sends reports. The second feeds
 * the card a made-up player with awkward values, then the player's own data. The third starts no
 * game; its frames merely keep the clock and the events moving until the socket delivers.
 */
#include "platform/Device.h"
#include "platform/Pictures.h"
#include "server/LocalServer.h"
#include "shell/panels/PanelManager.h"
#include "social/players/ViewPlayer.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

using testing::ElementsAre;

class PlayerCardTest : public GameTest {
protected:
    void Open(const UserData& player)
    {
        ViewPlayer::Show(player);
        Settle();
    }
};

TEST_F(PlayerCardTest, APhotoCanBeEnlargedAndReported)
{
    Start();
    OtherPlayer bob(Server(), "Sir Bobbington");
    bob.UploadPhoto(Pictures::Get("scenes/app-icon"));

    Open(bob.Card);
    EXPECT_TRUE(Pictures::Get(Find("ViewPlayer/avatar").property("picture").toString()).size() == QSize(128, 128));
    Screenshot();
    Click("ViewPlayer/avatar");
    Pass(0.5);
    Screenshot("ViewBigAvatar");
    Click("fade");
    Pass(0.5);
    EXPECT_FALSE(Shows("bigAvatar"));

    Click("report");
    EXPECT_FALSE(PanelManager::Instance->IsAnyShown());
    EXPECT_EQ(Server().GetStore().Number("SELECT reportType FROM playerReports WHERE userID = ? AND reportedID = ?",
                                         GameData.userID, bob.Id()),
              1);

    // The refusal arrives long after the card has gone.
    HeldReplies report = HoldReplies("v1/Setting/Report.php");
    Open(bob.Card);
    Click("report");
    // The click's request is parked by the hold above, so the reply comes after the frames in
    // which the card closes.
    report.Answer(HttpReply::Answer(200, "no"));
    Settle();
    EXPECT_TRUE(ShowsText("Your report could not be sent"));
}

TEST_F(PlayerCardTest, AnOddCardShowsAsItIsAndIsBlockedOnce)
{
    Start();
    const QString name = "<b>Eve</b> & \"co\" + 🐉 " + QString(300, 'W');
    const UserData eve{.userID = "EVE0000000000001", .userName = name, .flag = 7, .image = 999};

    Open(eve);
    EXPECT_EQ(TextOf("playerName"), name);
    EXPECT_EQ(Find("ViewPlayer/avatar").property("flag"), "icons/flagDefault");
    EXPECT_FALSE(Shows("report"));
    Click("copy");
    EXPECT_EQ(Device::Clipboard(), name);
    Screenshot("ViewPlayer-odd");

    Click("block");
    // Blocking the same player a second time must leave one entry in the list, not two.
    Open(eve);
    Click("block");
    EXPECT_THAT(GameData.BlockUser, ElementsAre(eve.userID));

    // One's own card, opened from one's own chat bubble, cannot block.
    Open(UserData{.userID = GameData.userID, .userName = GameData.userName});
    EXPECT_FALSE(Shows("block"));
    // Calling the handler directly goes past the hidden button, so the handler itself has to
    // refuse one's own ID.
    PanelManager::Instance->Find<ViewPlayer>()->HandleReportBlock();
    EXPECT_THAT(GameData.BlockUser, ElementsAre(eve.userID));
}

TEST_F(PlayerCardTest, WhatAnotherPlayerSaysComesBackOverTheSocket)
{
    OtherPlayer ann(Server(), "Ann");
    OtherPlayer bob(Server(), "Bob");
    bob.JoinChat();
    ann.Say("Hello", bob.Id());
    // Index 0 may be read only after the socket has filled the list.
    WaitFor([&] { return !bob.Received.empty(); });
    EXPECT_EQ(bob.Received[0].user->userName, "Ann");
    bob.LeaveChat();
}

} // namespace
} // namespace corvana
