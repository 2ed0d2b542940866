/*
 * Opens the kept chat panel on the main screen, in the caves and on the main screen again, and
 * checks by canvas name that it appears on the screen in view with its conversation intact.
 */
#include "dungeons/CaveTest.h"
#include "social/players/ViewPlayer.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

using ChatInCaves = CaveTest;

TEST_F(ChatInCaves, TheKeptPanelOpensOnWhicheverScreenIsShown)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Bob");
    bob.JoinChat();
    // Opened here first so that the panel already exists before the caves are entered.
    Click("menuChat");
    EnterCaves();

    ViewPlayer::Show(bob.Card);
    Settle();
    Click("ViewPlayer/chat");
    EXPECT_EQ(TextOf("caveCanvas/partner"), "Bob");
    Type("input", "How did you get so deep?");
    Click("send");
    WaitFor([&] { return !bob.Received.empty(); });
    Screenshot("OpenChat-caves");
    Click("OpenChat/close");

    GoBack();
    Click("menuChat");
    EXPECT_EQ(TextOf("mainCanvas/partner"), "Bob");
}

} // namespace
} // namespace corvana
