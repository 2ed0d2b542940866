/*
 * Runs the chat panel against the local server with two other players, Bob and Eve. Texts travel
 * over the web socket, while older pages, reports and deletions go by HTTP, and the tests hold or
 * script those replies to bring about late, refused and failed answers. Says puts a text into the
 * history before the chat opens or draws it live afterwards, and Global and Private read back the
 * rows of the open panel. At the end, ChatDates checks the date format by itself.
 */
#include "base/Record.h"
#include "persistence/chat/ServerClient.h"
#include "persistence/requests/GameServer.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Phrases.h"
#include "platform/WebSocket.h"
#include "server/LocalServer.h"
#include "shell/look/UIManager.h"
#include "shell/panels/MessageBox.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/ChatDateFormat.h"
#include "social/chat/ChatMessageBox.h"
#include "social/chat/OpenChat.h"
#include "social/chatreports/ViewChatReport.h"
#include "social/players/ViewPlayer.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"
#include "support/RulesTest.h"
#include "support/Screen.h"

#include <QDateTime>

namespace corvana {
namespace {

using testing::Contains;
using testing::ElementsAre;

const QString GlobalHistory = "v1/Chat/GetChatMessages.php";
const QString PrivateHistory = "v1/PrivateChat/GetChat.php";

class ChatPanel : public GameTest {
protected:
    // Waits until the server counts the player as online. Before that, a text from Bob or Eve
    // could be sent out without reaching the game.
    ChatPanel()
    {
        StartAt(30);
        WaitForDelivery([this] { return Server().Chat().IsOnline(GameData.userID); });
    }

    /// Waits until the server has the item, so that those of different players keep their order, and until the game
    /// has taken it in: what was said before the chat opens is its history, and only what comes later is drawn live.
    void Says(OtherPlayer& player, const QString& text, const QString& recipientID = {}, ChatMessageType kind = {})
    {
        const auto stored = [this] { return Server().GetStore().Number("SELECT COUNT(*) FROM chatMessages"); };
        const qint64 before = stored();
        // Each call listens for itself, so an earlier text with the same words cannot end the
        // wait. This matters where Bob says "hello" twelve times.
        const QObject listener;
        bool heard = false;
        WebSocket::OnReceived().Add(&listener, [&](const QString& url, const QString& message) {
            QString error;
            const std::optional<ChatData> item = ReadReply<ChatData>(message, error);
            // Other traffic may pass the socket meanwhile, so sender and text must both match.
            // What cannot be read as a chat item is skipped.
            if (url == GameData.ServerURL && item && item->user && item->user->userID == player.Id())
                heard = heard || item->message == text;
        });
        player.Send(
            {.message = text,
             .createTime = Clock::UtcNow().ToUnixSeconds(),
             .recipientID = recipientID,
             .msgType = kind,
             .type = recipientID.isEmpty() ? ServerMessageType::ChatGlobal : ServerMessageType::MessageIndividual});
        WaitForDelivery([&] { return stored() > before && heard; });
        // The game passes on what its socket has brought at its next frame.
        Pass(1.0 / 60);
    }

    void Write(const QString& text)
    {
        Type("input", text);
        Click("send");
    }

    // Reads the texts in row order. An emoticon appears as its number, such as "16". The panel
    // must be open, since Global and Private use it without a check.
    static std::vector<QString> Messages(Conversation* page)
    {
        std::vector<QString> messages;
        for (const ChatMessageBox* box : page->Boxes()->Rows<ChatMessageBox>())
            messages.push_back(box->chatData.message);
        return messages;
    }

    static std::vector<QString> Global() { return Messages(Panel<OpenChat>()->PublicChat()); }
    static std::vector<QString> Private() { return Messages(Panel<OpenChat>()->PrivateChat()); }

    // Pulls the list down beyond its oldest row, which is how a player asks for an older page. The
    // view is moved to its beginning first, because a drag from further down would only scroll,
    // and the pause at the end gives the reply time to be drawn.
    void PullPastTop()
    {
        Pass(0.6);
        QObject* view = Find("messages").property("view").value<QObject*>();
        QMetaObject::invokeMethod(view, "positionViewAtBeginning");
        Drag("messages", {0, 240});
        Pass(0.7);
    }

    OtherPlayer bob{Server(), "Bob the Bold", 3, 40, 57};
    // The markup and the ampersand in the name must be shown as written wherever it appears.
    OtherPlayer eve{Server(), "<b>Eve</b> & Co", 6, 5, 132};
};

TEST_F(ChatPanel, TextsAndEmoticonsTravelIntactAndAreDrawnOnce)
{
    const QString odd = "1+1 & \"<color=red>two</color>\" 😀";
    Says(bob, "Has anyone beaten the boss of level 60 yet? My heroes keep running out of time.");
    Says(eve, odd);
    Click("menuChat");
    EXPECT_FALSE(Shows("connectionNotice"));
    EXPECT_TRUE(ShowsText(odd));

    // The input is still empty, so this click must send nothing. Otherwise the count below would
    // pass three.
    Click("send");
    Write("Try a hammer with five stars!");
    WaitFor([] { return Global().size() == 3; });
    EXPECT_EQ(Find("input").property("typed").toString(), "");
    Says(bob, "16", {}, ChatMessageType::Emoticon);
    WaitFor([] { return Global().size() == 4; });
    Pass(0.1);
    Screenshot();

    Click("selectEmoji");
    GetScreen().Draw();
    Pass(0.1);
    Screenshot("OpenChat-emoticons");
    Click("emojiPanel/cool");
    EXPECT_FALSE(Shows("emojiPanel"));
    // Bob gets the public texts back that he sent himself: his two, Eve's one and the player's two
    // make five.
    WaitFor([&] { return bob.Received.size() == 5 && Global().size() == 5; });
    EXPECT_EQ(bob.Received.back().message, "4");
    EXPECT_EQ(bob.Received.back().msgType, ChatMessageType::Emoticon);
    EXPECT_EQ(bob.Received.back().user->level, 30);

    // The dragon takes two UTF-16 units, which with the 299 letters makes 301. A cut at 300 would
    // leave half of it, so the text has to end at 299.
    Type("input", QString(299, 'x') + "🐉");
    EXPECT_EQ(Panel<OpenChat>()->PublicChat()->MessageValue, QString(299, 'x')) << "no half of an emoji is kept";

    Says(eve, "🔥");
    Says(eve, QString(3000, 'W'));
    WaitFor([] { return Global().size() == 7; });
    Pass(0.1);
    Screenshot("OpenChat-long");
}

TEST_F(ChatPanel, HistoryComesPageByPageWithoutBlockedPlayersUntilItRunsOut)
{
    std::vector<QString> said;
    Says(eve, "blocked");
    for (int number = 1; number <= 45; ++number)
        Says(bob, said.emplace_back(QString::number(number)));
    // Eve's text is the oldest and must not turn up on any page, so the final comparison is with
    // Bob's 45 texts alone.
    GameData.BlockUser = {eve.Id()};
    Click("menuChat");
    // The first page holds the 20 newest texts, 26 to 45.
    EXPECT_EQ(Global(), std::vector(said.end() - 20, said.end()));
    EXPECT_THAT(TextOf("messages").split(" | "), Contains("45"));

    // A slow page is asked for twice, and drawn once.
    HeldReplies slowPage = HoldReplies(GlobalHistory);
    // This pull's reply is held. The next one asks for the same page again and is answered, which
    // brings 6 to 25 and puts 25 next to 26.
    PullPastTop();
    slowPage.StopHolding();
    PullPastTop();
    EXPECT_THAT(TextOf("messages").split(" | "), testing::IsSupersetOf({"25", "26"}));
    // The held request now gets the same page, built from the id it asked for. The count stays at
    // 40, so rows already drawn are not added again.
    slowPage.Answer(bob.Post(GlobalHistory, {{"id", RequestsTo(GlobalHistory).back().Value("id")}}));
    Pass(0.3);
    EXPECT_EQ(Global().size(), 40u);

    for (int pull = 0; pull < 3; ++pull)
        PullPastTop();
    EXPECT_EQ(Global(), said);
    // The requests are the newest page, the held one, its repeat, the one that brings 1 to 5 and
    // one that finds nothing more to show. The last of the three pulls asks for nothing.
    EXPECT_EQ(RequestsTo(GlobalHistory).size(), 5u);
}

TEST_F(ChatPanel, ABusyChatIsNeverSaidToBeQuiet)
{
    for (int number = 0; number < 12; ++number)
        Says(bob, "hello");
    Tap("menuChat");
    WaitFor([&] {
        // Checked at every turn of the wait, as the wrong notice could only flash up between the
        // opening and the arrival of the page.
        EXPECT_FALSE(ShowsText(Phrases::Get("Chat.Empty")));
        return !Global().empty();
    });
}

TEST_F(ChatPanel, ARefusedPageIsAskedForAgainButAFailedOneIsNot)
{
    Script(GlobalHistory, 200, R"({"status":"error"})");
    Click("menuChat");
    EXPECT_TRUE(ShowsText(Phrases::Get("Chat.Empty")));
    Screenshot("OpenChat-empty");
    // The refused page lets the game ask once more, and this time it gets something that is not
    // JSON. That ends the asking, so the scroll and the pull together add one request to the
    // first.
    Script(GlobalHistory, 200, "<html>");
    Scroll("messages", -1);
    PullPastTop();
    EXPECT_EQ(RequestsTo(GlobalHistory).size(), 2u);
}

TEST_F(ChatPanel, APrivateConversationShowsOnlyItsPartnerAndIsDeletedForOneSide)
{
    Says(eve, "13", GameData.userID, ChatMessageType::Emoticon);
    Says(bob, "Do you still have that spare egg? I can offer two rare swords for it.", GameData.userID);
    WaitFor([] { return LogicChatNew::Self->counterIndividual == 2; });
    // The badge counts unread private texts, one from Eve and one from Bob, and opening the
    // private tab clears it.
    EXPECT_EQ(TextOf("menuChat"), "Chat | 2");

    Click("menuChat");
    Click("tab1");
    EXPECT_EQ(TextOf("menuChat"), "Chat");
    EXPECT_TRUE(GameData.IndividualOpen);
    Screenshot("OpenChat-list");
    // The latest conversation stands first, so this is Bob's and not Eve's.
    Click("userBox[0]");
    Pass(0.1);
    EXPECT_EQ(TextOf("partner"), "Bob the Bold");

    Write("Deal!");
    Click("selectEmoji");
    Click("emojiPanel/thumbsUp");
    Says(eve, "psst", GameData.userID);
    Says(bob, "Thank you!", GameData.userID);
    // Bob receives only the player's two items here, the text and the emoticon. Unlike public
    // texts, his own private ones do not come back to him.
    WaitFor([&] { return Private().size() == 4 && bob.Received.size() == 2; });
    // The first row is Bob's long offer, left unspelled. Eve's "psst" arrived in between and must
    // not show here.
    EXPECT_THAT(Private(), ElementsAre(testing::_, "Deal!", "16", "Thank you!"));
    Pass(0.1);
    Screenshot("OpenChat-private");

    // The failed deletion has to raise a message box and leave the conversation in place, so that
    // the same button can be used again afterwards.
    Script("v1/PrivateChat/Delete.php", 500, "");
    Click("privateChat/delete");
    ASSERT_TRUE(Panel<MessageBox>());
    Panel<MessageBox>()->Close();
    Settle();
    Script("v1/PrivateChat/Delete.php", {});
    Click("privateChat/delete");
    EXPECT_EQ(CountOf("userBox"), 1);
    const OtherPlayer::Form bobsSide{{"ownerID", bob.Id()}, {"participantID", GameData.userID}, {"index", "-1"}};
    // Bob still has all four items, so the deletion hid the conversation only on the player's
    // side.
    EXPECT_EQ(bob.Ask(PrivateHistory, bobsSide)["data"].Size(), 4);

    Click("userBox");
    Pass(0.1);
    EXPECT_THAT(Private(), ElementsAre("13", "psst"));
    Click("back");
    Click("userBox/delete");
    EXPECT_EQ(CountOf("userBox"), 0);
    // The request asks for the player's own list, which is empty on the server too and not just on
    // screen.
    EXPECT_EQ(bob.Ask("v1/PrivateChat/GetList.php", {{"userID", GameData.userID}})["data"].Size(), 0);
    Click("menuChat");
    EXPECT_FALSE(GameData.IndividualOpen);
}

TEST_F(ChatPanel, APrivateTextIsQuietWheneverThePanelShowsThePrivateTab)
{
    const auto notifications = [this] { return std::ranges::count(Sounds, SoundManager::TapNotification); };
    // Waits until the text is drawn before counting, so a sound that came with it would already be
    // in the list.
    const auto arrivesQuietly = [&](const QString& text) {
        const auto before = notifications();
        Says(bob, text, GameData.userID);
        WaitFor([&] { return !Private().empty() && Private().back() == text; });
        EXPECT_EQ(notifications(), before) << text.toStdString();
    };
    Says(bob, "Are you still selling that egg?", GameData.userID);

    // The panel comes back on the private tab, whose strip runs nothing for the tab that it already shows.
    Click("menuChat");
    Click("tab1");
    Click("OpenChat/close");
    Click("menuChat");
    EXPECT_TRUE(Shows("privateChatList"));
    Click("userBox[0]");
    arrivesQuietly("It is yours for two rare swords.");

    Click("OpenChat/close");
    // Leads into the conversation by the player card instead of the tab, which is another way for
    // the panel to reach the private side.
    ViewPlayer::Show(bob.Card);
    Settle();
    Click("ViewPlayer/chat");
    EXPECT_TRUE(Shows("privateChat"));
    arrivesQuietly("Deal?");

    Click("OpenChat/close");
    // The counterpart to the quiet checks: with the panel closed the same kind of text must be
    // heard.
    const auto before = notifications();
    Says(bob, "Hello?", GameData.userID);
    WaitFor([&] { return notifications() > before; });
}

TEST_F(ChatPanel, ThePlayerCardLeadsToAConversationThatIgnoresALatePageOfTheLastOne)
{
    Says(eve, "from Eve", GameData.userID);
    Says(bob, "from Bob", GameData.userID);
    Says(bob, "hello all");

    // Eve's page is requested and held. Holding ends before Bob's conversation opens, so his page
    // is answered normally and hers comes too late.
    HeldReplies evesPage = HoldReplies(PrivateHistory);
    OpenChat::OpenConversation(eve.Card);
    Settle();
    EXPECT_EQ(TextOf("partner"), eve.Card.userName);
    evesPage.StopHolding();

    Click("tab0");
    // Bob's is the only public text, so this opens his card.
    Click("showPlayer");
    Click("ViewPlayer/chat");
    // Bob's connection fetches the page that the player had asked for, so the late reply holds
    // Eve's real text and would show if it were drawn.
    evesPage.Answer(
        bob.Post(PrivateHistory, {{"ownerID", GameData.userID}, {"participantID", eve.Id()}, {"index", "-1"}}));
    Pass(0.2);
    EXPECT_TRUE(Shows("privateChat"));
    EXPECT_THAT(Private(), ElementsAre("from Bob"));

    Click("tab0");
    Click("menuChat");
    Click("menuChat");
    EXPECT_TRUE(Shows("publicChat"));
    // The panel was closed and opened again by the two clicks, yet the public history was asked
    // for only once, because its rows were kept.
    EXPECT_EQ(RequestsTo(GlobalHistory).size(), 1u);
}

TEST_F(ChatPanel, AReturnFromTheBackgroundMakesANewPanelWhichSaysWhenItIsOffline)
{
    const QString before = "Kto idzie ze mną do jaskini?", after = "Już jestem!";
    Says(bob, before);
    Click("menuChat");
    Lifecycle::SetInBackground(true);
    Pass(0.2);
    // The address is changed while the game is in the background, so that connecting again on its
    // return fails and the new panel opens offline.
    const QString serverUrl = std::exchange(GameData.ServerURL, "wss://localhost:1/ws/");
    Lifecycle::SetInBackground(false);
    Pass(0.2);
    EXPECT_FALSE(Panel<OpenChat>());

    Phrases::SetCurrentLanguage("Polish");
    Click("menuChat");
    EXPECT_TRUE(Shows("connectionNotice"));
    Hold("body", 1.1);
    Screenshot("OpenChat-offline-pl");
    // The real address is back before the text is written, so the text must get through once the
    // connection is up, and the notice must go.
    GameData.ServerURL = serverUrl;
    Write(after);
    WaitFor([] { return Global().size() == 2; });
    EXPECT_THAT(Global(), ElementsAre(before, after));
    EXPECT_FALSE(Shows("connectionNotice"));
}

TEST_F(ChatPanel, AHeldMessageIsCopiedOrReportedEvenOverASlowLink)
{
    const QString advert = "Cheap rubies! Visit my shop & get 10,000 for free";
    Says(bob, "Good evening");
    Says(eve, advert);
    Click("menuChat");
    Click("body[0]");
    EXPECT_FALSE(Shows("copy"));
    Hold("body[0]", 1.1);
    Hold("body[1]", 1.1);
    // Holding the second message takes the buttons away from the first, so only one set is open.
    EXPECT_EQ(CountOf("copy"), 1);
    Click("copy");
    EXPECT_EQ(Device::Clipboard(), advert);
    EXPECT_TRUE(Shows("copied"));

    Hold("body[1]", 1.1);
    Click("report");
    Screenshot();
    // Presses send and returns the complaint. The checks come in a fixed order: a reason first,
    // then a description, then its length, where 101 characters are too many and 100 are accepted.
    const auto refusal = [&] {
        Click("ViewChatReport/send");
        return TextOf("error");
    };
    EXPECT_EQ(refusal(), Phrases::Get("Report.ReportReason"));
    Click("reasonOthers");
    EXPECT_EQ(refusal(), Phrases::Get("Report.DescriptionRequired"));
    Type("description", QString(101, 'x'));
    EXPECT_EQ(refusal(), Phrases::Get("Report.TextToLong"));
    Pass(0.5);
    Screenshot("ViewChatReport-long");
    Type("description", QString(100, 'x'));
    Click("reasonSpam");

    // With the reply held, the panel must close without waiting for it. An error that comes later
    // is only written to the log.
    HeldReplies report = HoldReplies("v1/Chat/Report.php");
    Click("ViewChatReport/send");
    EXPECT_FALSE(Panel<ViewChatReport>());
    report.Answer(HttpReply::Answer(200, R"({"status":"error","message":"late"})"));
    Pass(0.1);
    EXPECT_THAT(LogLines, Contains("Błąd: late"));

    Script("v1/Chat/Report.php", {});
    // The held report did not reach the server's store, so the recorded request is sent again to
    // see what it holds: Eve as the one reported and her text with its ampersand intact.
    EXPECT_TRUE(Await(Http::Send(RequestsTo("v1/Chat/Report.php").front())).Ok());
    EXPECT_EQ(Server().GetStore().Number("SELECT COUNT(*) FROM chatReports WHERE reportedID = ? AND textMessage = ?"
                                         " AND reportType = 2 AND isPrivate = 0",
                                         eve.Id(), advert),
              1);
}

TEST_F(ChatPanel, AFailedTranslationCanBeAskedForAgain)
{
    const QString service = "translate_a/single";
    const QString text = "Cześć! Kto chce miecz & tarczę?";
    Says(bob, text);
    Click("menuChat");
    // The replies are a refusal, something that is not JSON, and two JSON values of the wrong
    // shape. After each the button must still be there, as the next round clicks it.
    for (const auto& [status, body] : {std::pair{429, "[[]]"}, {200, "<html>"}, {200, "{}"}, {200, "[[1]]"}}) {
        Script(service, status, body);
        Click("translate");
        EXPECT_FALSE(Shows("translation") || Shows("translating")) << body;
    }
    EXPECT_EQ(RequestsTo(service).back().Value("tl"), "en");

    // The target language follows the player's flag. It was "en" before, and the German flag makes
    // it "de".
    GameData.flag = UIManager::Instance->Findflag("c_de")->ID;
    // The translation is joined from the first entry of each piece, and the piece that holds null
    // is passed over: "Hallo! " and "Wer will Schwert & Schild?" become one line.
    Script(service, 200, R"([[["Hallo! ","Cześć!"],[null],["Wer will Schwert & Schild?",""]],null,"pl"])");
    Click("translate");
    EXPECT_EQ(TextOf("translation"), "Hallo! Wer will Schwert & Schild?");
    EXPECT_FALSE(Shows("translate"));
    EXPECT_EQ(RequestsTo(service).back().Value("tl"), "de");
    EXPECT_EQ(RequestsTo(service).back().Value("q"), text);
    Screenshot("OpenChat-translated");
}

TEST_F(ChatPanel, WhatArrivesWhileTheNewestPageIsOnItsWayStaysInItsPlace)
{
    Says(bob, "1");
    Says(bob, "2");
    HeldReplies newestPage = HoldReplies(GlobalHistory);
    Click("menuChat");
    newestPage.StopHolding();
    Says(bob, "3");
    // The page with "1" and "2" is still held, so only the live "3" is on screen.
    WaitFor([] { return Global().size() == 1; });

    // The page is answered before these have all been drawn live, and it holds them too.
    for (const char* said : {"4", "5", "6"})
        bob.Say(said);
    bob.Send({.message = "16",
              .createTime = Clock::UtcNow().ToUnixSeconds(),
              .msgType = ChatMessageType::Emoticon,
              .type = ServerMessageType::ChatGlobal});
    // Seven texts are stored before the page is fetched: "1" to "3", then "4" to "6" and the
    // emoticon. The page therefore holds all of them.
    WaitForDelivery([this] { return Server().GetStore().Number("SELECT COUNT(*) FROM chatMessages") == 7; });
    newestPage.Answer(bob.Post(GlobalHistory, {{"id", "-1"}}));
    WaitFor([] { return Global().size() == 7; });
    Pass(0.5);
    // The older rows must go in above "3", and those that arrive both live and with the page must
    // appear once.
    EXPECT_THAT(Global(), ElementsAre("1", "2", "3", "4", "5", "6", "16"));
    Screenshot("OpenChat-late-page");
}

using ChatDates = RulesTest;

TEST_F(ChatDates, FollowTheRegion)
{
    // Made in local time and formatted in local time, so the expected hour holds in whatever time
    // zone the test runs.
    const QDateTime time(QDate(2030, 3, 4), QTime(15, 5, 9));
    // XK and an empty region get the same form as US, with a 12-hour clock. The region code works
    // in lower case too, and PL also changes the names of the day and month.
    for (const auto& [region, text] : {std::pair{"US", "Mon, March 4, 2030 3:05:09 PM"},
                                       {"XK", "Mon, March 4, 2030 3:05:09 PM"},
                                       {"", "Mon, March 4, 2030 3:05:09 PM"},
                                       {"gb", "Mon, 4 March 2030 15:05:09"},
                                       {"PL", "pon., 4 marca 2030 15:05:09"}}) {
        GameData.LanguageCode = region;
        EXPECT_EQ(ChatDateFormat::Text(time.toSecsSinceEpoch()), QString(text)) << region;
    }
}

} // namespace
} // namespace corvana
