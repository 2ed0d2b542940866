/*
 * Writes, reads, pages and deletes letters through the panels, with OtherPlayer accounts on the
 * local server as the second party. Write puts letters into the player's inbox past the screen,
 * using the swap that LetterScramble checks; OpenInbox and RowCount then look at the dialog.
 * Scripted and held replies show that a failure loses neither a typed letter nor a listed row.
 */
#include "base/Record.h"
#include "base/Scrambler.h"
#include "server/LocalServer.h"
#include "social/letters/PMSend.h"
#include "social/letters/ViewPMList.h"
#include "social/letters/ViewSendPM.h"
#include "social/players/ViewPlayer.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

class LettersTest : public GameTest {
protected:
    static inline const QString SendPath = "v1/PM/PMSend.php";
    static inline const QString StatusPath = "v1/PM/PMStatus.php";
    static inline const QString InboxPath = "v1/PM/PMDownload.php";

    // In an outgoing letter userID names the receiver, while the sender goes beside the data in
    // the form. The order is JSON, swap, Base64: the swap works on the characters of the text, so
    // it has to come before the encoding.
    static void Write(OtherPlayer& sender, const QString& title, const QString& message = "Hello!")
    {
        const PMMessageData letter{.userID = GameData.userID, .title = title, .message = message};
        const QString data = Scrambler::ToBase64(Scrambler::SwapCodePoints(ToJsonText(letter)));
        EXPECT_TRUE(sender.Post(SendPath, {{"data", data}, {"userID", sender.Id()}}).Ok());
    }

    void OpenInbox()
    {
        Click("lord");
        Click("letters");
        Pass(0.5);
    }

    // The inbox has to be open, as the row count is read from the panel itself.
    static int RowCount() { return Panel<ViewPMList>()->GetInbox()->Rows()->Count(); }
};

TEST(LetterScramble, ExchangesWholeCodePoints)
{
    // Neighbours change places in pairs, ab to ba and cd to dc; the odd e at the end stays.
    EXPECT_EQ(Scrambler::SwapCodePoints("abcde"), "badce");
    // The dragon takes two UTF-16 units, and swapping units instead of code points would tear them
    // apart.
    EXPECT_EQ(Scrambler::SwapCodePoints("a🐉b"), "🐉ab");
}

TEST_F(LettersTest, ALetterFromTheCardArrivesIntactAndSurvivesAFailedSend)
{
    StartAt(30);
    OtherPlayer bob(Server(), "Sir Bobbington");
    const QString text = "Well met! <b>Swords</b> & \"shields\" + a 🐉 are waiting.\nSee you in the caves!";

    ViewPlayer::Show(bob.Card);
    Settle();
    Click("letter");
    // The keys go to whatever has the focus: the subject must hold it from the start, and Tab must
    // lead to the message.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Tab, Qt::Key_2})
        PressKey(key);
    EXPECT_EQ(Find("subject").property("typed"), "1");
    EXPECT_EQ(Find("ViewSendPM/message").property("typed"), "2");
    Type("subject", "");
    // 511 units are filled and the dragon needs two, so it does not fit into 512 and is left out
    // whole, not cut in half.
    Type("ViewSendPM/message", QString(511, 'x') + "🐉");
    EXPECT_EQ(TextOf("ViewSendPM/count"), "511 / 512");
    EXPECT_FALSE(IsEnabled("send"));
    Type("subject", "Żółw 🐢 for sale");
    Type("ViewSendPM/message", text);
    Screenshot();

    HeldReplies sending = HoldReplies(SendPath);
    Click("send");
    sending.Await();
    EXPECT_FALSE(IsEnabled("send"));
    sending.Answer(HttpReply::Answer(500));
    Settle();
    EXPECT_TRUE(ShowsText("could not be sent"));
    Screenshot("ViewSendPM-failed");
    // Nothing is typed again before the second attempt, so the letter that arrives proves that the
    // failure kept the text.
    Script(SendPath, {});
    Click("send");
    EXPECT_FALSE(PanelManager::Instance->IsAnyShown());

    const Json inbox = Json::Parse(bob.Get(InboxPath, {{"offset", "0"}, {"userID", bob.Id()}}).Body).value();
    ASSERT_EQ(inbox.Size(), 1);
    const PMMessageData letter = FromJson<PMMessageData>(inbox.Items()[0]).value();
    // In a received letter userID is the sender.
    EXPECT_EQ(letter.userID, GameData.userID);
    EXPECT_EQ(letter.title, "Żółw 🐢 for sale");
    EXPECT_EQ(letter.message, text);

    // Half of a surrogate pair is no character, so the send reports failure.
    EXPECT_FALSE(Await(PMSend::SendData({.userID = bob.Id(), .title = "Half", .message = QChar(0xD83D)})));
}

TEST_F(LettersTest, LettersAreReadDeletedAndPagedWithoutLosingOne)
{
    StartAt(30);
    OtherPlayer ann(Server(), "Lady Annabel");
    OtherPlayer bob(Server(), "Sir Bobbington");
    // Odd days come from Annabel and even ones from Bobbington. With the two letters below there
    // are 23, more than the first page of 20.
    for (int day = 1; day <= 21; ++day)
        Write(day % 2 ? ann : bob, QString("Cave diary, day %1").arg(day));
    // 56 times 9 characters make 504, just within the limit of 512 for a message.
    Write(bob, "<b>Odd</b>\n" + QString(48, 'W'), QString("<i>x</i>\n").repeated(56));
    Write(ann, "A dragon egg for you 🐉",
          "I found two in the third cave, and one nest is all I have.\n\nCome and get it!");

    OpenInbox();
    EXPECT_EQ(RowCount(), 20);
    Screenshot();
    Click("letter0");
    EXPECT_EQ(TextOf("subject"), "@Lady Annabel A dragon egg for you 🐉");
    Screenshot();
    Click("cancel");
    // The newest come first, so letter0 is the last one written, number 23, and opening it has set
    // its status to 1.
    EXPECT_EQ(Server().GetStore().Number("SELECT id FROM letters WHERE status = 1"), 23);
    // Annabel wrote this letter but did not receive it, so she may not change its status.
    EXPECT_FALSE(ann.Post(StatusPath, {{"id", "23"}, {"userID", ann.Id()}, {"status", "2"}}).Ok());

    Click("letter1");
    EXPECT_TRUE(ShowsText("<i>x</i>"));
    Screenshot("ViewShowPM-odd");
    HeldReplies deletion = HoldReplies(StatusPath);
    Click("delete");
    deletion.Answer(HttpReply::Answer(500));
    Settle();
    EXPECT_EQ(RowCount(), 20);

    Script(StatusPath, {});
    Click("letter1");
    Click("delete");
    EXPECT_EQ(RowCount(), 19);

    // One of the 20 loaded rows is gone, so the next page has to start at 19; starting at 20 would
    // skip a letter. 23 less the deleted one makes 22.
    Scroll("ViewPMList/letters", 22);
    EXPECT_EQ(RowCount(), 22);
    EXPECT_EQ(RequestsTo(InboxPath).size(), 3u);

    // A deletion that is confirmed after the dialog has gone still takes the row away.
    Click("letter21");
    deletion = HoldReplies(StatusPath);
    Click("delete");
    deletion.Answer(HttpReply::Answer(200));
    Settle();
    EXPECT_EQ(RowCount(), 21);
}

TEST_F(LettersTest, AnEmptyOrFailingInboxSaysSoAndReloadsFromTheStart)
{
    StartAt(30);
    OpenInbox();
    EXPECT_EQ(TextOf("statusText"), "Your inbox is empty.");
    Screenshot("ViewPMList-empty");

    Script(InboxPath, 200, "{");
    Click("reload");
    EXPECT_TRUE(ShowsText("cannot be read"));

    OtherPlayer bob(Server(), "Bob");
    // This makes exactly one full page, which does not show whether more follows, so scrolling
    // down asks the server again.
    for (int count = 0; count < 20; ++count)
        Write(bob, "News");
    Script(InboxPath, {});
    Click("reload");
    Pass(0.5);
    Script(InboxPath, 500, "");
    Scroll("ViewPMList/letters", 18);
    EXPECT_TRUE(ShowsText("could not be downloaded"));

    Script(InboxPath, {});
    Click("reload");
    Pass(0.5);
    // Reloading starts again from the top: 20 rows, not 40.
    EXPECT_EQ(RowCount(), 20);
}

} // namespace
} // namespace corvana
