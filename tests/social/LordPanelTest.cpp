/*
 * Edits the player's profile through the panel and compares the data on the device, the icon and
 * name shown in the game, and the card that the server holds. Flag, gender and icon are published
 * by the profile request, whereas a name has a request of its own and costs rubies. Some rename
 * tests hold the reply back to change the text, the account or the balance in between, and then
 * check what is paid and which name stays.
 */
#include "social/profile/LordPanel.h"

#include "core/game/Game.h"
#include "core/game/Hud.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "platform/Device.h"
#include "platform/Phrases.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "platform/devices/ImagePicker.h"
#include "server/LocalServer.h"
#include "server/Players.h"
#include "shell/look/UIManager.h"
#include "shell/panels/MessageBox.h"
#include "social/profile/EditLordName.h"
#include "social/profile/LordIconManager.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

class LordPanelTest : public GameTest {
protected:
    static constexpr char SetUser[] = "v1/Setting/SetUser.php";
    static constexpr char SetUserName[] = "v1/Setting/SetUserName.php";

    // Reads the card on the server's side, so a check cannot be satisfied by a change that stayed
    // on the device.
    Json PublishedCard() { return server::Players::Card(Server(), GameData.userID); }

    void OpenNameEditor(int rubies)
    {
        Start();
        CurrencyManager::Instance->SetRubies(rubies);
        Click("lord");
        Click("editName");
    }

    void Rename(const QString& name)
    {
        Type("EditLordName/name", name);
        Click("EditLordName/confirm");
    }

    // The editor stays open behind the box after a refusal, which is why several refusals can
    // follow one another without opening it again.
    void ExpectRefusal(const QString& name, const QString& text)
    {
        Rename(name);
        WaitFor([] { return Panel<MessageBox>() != nullptr; });
        EXPECT_TRUE(ShowsText(text)) << name;
        Panel<MessageBox>()->HandleOk();
        Settle();
    }
};

TEST_F(LordPanelTest, EditsArePublishedWhenThePanelCloses)
{
    StartAt(41, [] {
        GameData.userName = "Lady Corvina";
        GameData.CriticalHitItem = 21;
    });
    const auto sent = RequestsTo(SetUser).size();
    Click("lord");
    // The item value of 21 gives 5.25, a quarter for each point, and with the hero's 5 the panel
    // shows 10.25%.
    EXPECT_TRUE(TextOf("LordPanel/critical").contains("10.25%")); // The first hero adds 5.
    Click("LordPanel/copy");
    EXPECT_EQ(Device::Clipboard(), GameData.userID);
    Click("LordPanel/close");
    // Copying the id is no edit, so closing sends nothing.
    EXPECT_EQ(RequestsTo(SetUser).size(), sent);

    Click("lord");
    Click("gender");
    Click("LordPanel/flag");
    Screenshot();
    Type("search", "pl");
    Click("flag-pl");
    Click("EditFlag/confirm");
    Click("editIcon");
    Click("icon2");
    Screenshot();
    Click("EditLordIcon/confirm");
    Screenshot();
    // Together with the earlier click the gender has been switched three times, which leaves one
    // change.
    Click("gender");
    Click("gender");
    Click("LordPanel/close");

    const Json card = PublishedCard();
    EXPECT_EQ(card["userName"].ToString(), "Lady Corvina");
    EXPECT_EQ(card["gender"].ToInt(), 1);
    EXPECT_EQ(card["flag"].ToInt(), UIManager::Instance->Findflag("c_pl")->ID);
    EXPECT_EQ(card["image"].ToInt(), 2);
    EXPECT_EQ(card["level"].ToInt(), 41);
    EXPECT_EQ(Game::Instance->hud->lordIcon, "lords/2");
    // Three gender clicks, a flag and an icon come to two requests.
    EXPECT_EQ(RequestsTo(SetUser).size(), sent + 2);

    Phrases::SetCurrentLanguage("Polish");
    Click("lord");
    Screenshot("LordPanel-pl");
    Click("LordPanel/flag");
    Type("search", "PL");
    // No flag is clicked this time, and confirming stores -1 in place of the earlier one.
    Click("EditFlag/confirm");
    EXPECT_EQ(GameData.flag, -1);
}

TEST_F(LordPanelTest, TheProfileIsSentAgainOnlyAfterAServerFailure)
{
    Start();
    // A 503 leads to three requests in all, while 429 and an unreadable 200 are final after one.
    // The double click on close must not add a request of its own.
    for (const auto& [status, attempts] : {std::pair{503, 3U}, {429, 1U}, {200, 1U}}) {
        Script(SetUser, status, "nonsense");
        const auto before = RequestsTo(SetUser).size();
        Click("lord");
        Click("gender");
        DoubleClick("LordPanel/close");
        // Time has to pass here for the repeated attempts to go out before they are counted.
        Skip(4, 0.25);
        EXPECT_FALSE(Panel<LordPanel>()) << status;
        EXPECT_EQ(RequestsTo(SetUser).size() - before, attempts) << status;
    }
}

TEST_F(LordPanelTest, OnlyAnAcceptedNameIsPaidFor)
{
    OtherPlayer taken(Server(), "Żaneta");
    // The amount matters at the end of the test: the first rename costs 5 and leaves 249, one ruby
    // short of the next, which therefore costs 250.
    OpenNameEditor(254);
    Screenshot();
    Type("EditLordName/name", "ab");
    EXPECT_FALSE(IsEnabled("EditLordName/confirm"));

    // Neither the case of the letters nor the space at the end makes a taken name a new one.
    ExpectRefusal("żANETA ", "already bears");
    ExpectRefusal("Admin", "not allowed");
    // Three blanks are enough to enable the button, unlike the two letters above, so here the
    // refusal comes after confirming.
    ExpectRefusal("   ", "could not be changed");
    // The status is compared with its case: "Success" is not "success", and the rename is not
    // taken as done.
    Script(SetUserName, 200, R"({"status":"Success"})");
    ExpectRefusal("Raven", "having trouble");
    Script(SetUserName, 404, "");
    ExpectRefusal("Raven", "could not be changed");
    Script(SetUserName, {});
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 254);

    // The blank in front, the markup and the dragon must come through unchanged on screen and on
    // the server.
    const QString name = " <i>A+B</i>&\"🐉\"";
    Rename(name);
    Settle();
    EXPECT_EQ(TextOf("yourName"), name);
    EXPECT_EQ(PublishedCard()["userName"].ToString(), name);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 249);

    Click("editName");
    Rename("Raven");
    ASSERT_TRUE(Panel<ViewNotEnough>());
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 1);
    EXPECT_FALSE(Panel<EditLordName>());
}

TEST_F(LordPanelTest, ANameThatPassesForAnotherOrShowsAsNothingIsRefusedAndOneOfOneScriptIsTaken)
{
    OtherPlayer taken(Server(), "Scope");
    OpenNameEditor(254);

    // The same word in Cyrillic letters of the same look.
    ExpectRefusal("\u0405\u0441\u043E\u0440\u0435", "already bears");
    // Refused in turn are a Cyrillic A before Latin letters, a Hangul filler, which shows as
    // nothing, and a name of three blank Braille patterns.
    for (const QString& name : {QString("\u0410lice"), QString("Bob\u3164"), QString(3, QChar(0x2800))})
        ExpectRefusal(name, "not allowed");
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 254);

    // A name in Cyrillic letters throughout is accepted, as it neither mixes scripts nor looks
    // like the taken one.
    Rename("\u0416\u043E\u0440\u0430");
    Settle();
    EXPECT_EQ(PublishedCard()["userName"].ToString(), "\u0416\u043E\u0440\u0430");
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 249);
}

TEST_F(LordPanelTest, ASlowRenameStoresTheSentNameAndChargesOnce)
{
    HeldReplies renames = HoldReplies(SetUserName);
    OpenNameEditor(1000);
    Rename("Raven");
    renames.Await();
    // Raven is already on its way, so neither the new text, nor Return, nor a reopened editor may
    // start a second rename.
    Type("EditLordName/name", "Crow");
    PressKey(Qt::Key_Return);
    Click("EditLordName/close");
    Click("editName");
    EXPECT_FALSE(IsEnabled("EditLordName/confirm"));
    Click("EditLordName/close");

    renames.Answer(HttpReply::Answer(200, R"({"status":"success"})"));
    Settle();
    EXPECT_EQ(RequestsTo(SetUserName).size(), 1U);
    // The name comes from the request, not from the field, where Crow was typed later.
    EXPECT_EQ(TextOf("yourName"), "Raven");
    EXPECT_EQ(TextOf("lordName"), "Raven");
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 995);

    Click("editName");
    Rename("Rook");
    renames.Await();
    // The account changes after the request has gone out, hence the Await before it; the reply
    // then belongs to a player who is no longer the current one.
    GameData.userID = "ANOTHER000000000";
    renames.Answer(HttpReply::Answer(200, R"({"status":"success"})"));
    Settle();
    EXPECT_EQ(GameData.userName, "Raven") << "another account gets neither the name nor the bill";
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 995);
}

TEST_F(LordPanelTest, ARenameWhoseRubiesAreSpentMeanwhileIsTakenBack)
{
    OpenNameEditor(5);
    const QString oldName = GameData.userName;
    HeldReplies rename = HoldReplies(SetUserName);
    Rename("Raven");
    rename.Await();
    // The reply below is a prepared one, so the store is given the name that a real success would
    // have left. Without this, the old name on the card would prove nothing about taking the new
    // one back.
    Server().GetStore().Execute("UPDATE players SET userName = 'Raven' WHERE userID = ?", GameData.userID);
    // 5 less 2 leaves 3, under the price of 5, so the rename can no longer be paid when the reply
    // comes.
    CurrencyManager::Instance->SpendRubies(2);

    rename.Answer(HttpReply::Answer(200, R"({"status":"success"})"));
    Settle();
    EXPECT_EQ(GameData.userName, oldName);
    EXPECT_EQ(PublishedCard()["userName"].ToString(), oldName);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 3);
    EXPECT_TRUE(Panel<ViewNotEnough>());
}

TEST_F(LordPanelTest, ACroppedPhotoIsKeptPublishedAndFetchedAgainWhenLost)
{
    Start();
    const QString holiday = Storage::CachePath("holiday.jpg");
    Storage::Write(holiday, Pictures::EncodeJpeg(Pictures::Get("scenes/splash")));
    Click("lord");
    Click("editIcon");
    // The pick is set before the button is pressed, and again for each call, so that the picker
    // has its answer ready.
    const auto crop = [&](const QString& button) {
        ImagePicker::SetNextPick(holiday);
        Click("selectPhoto");
        WaitFor([&] { return Shows("CropScreen"); });
        Click("CropScreen/" + button);
    };

    crop("cancel");
    EXPECT_FALSE(LordIconManager::ImageExists());
    crop("done");
    EXPECT_TRUE(Shows("fromDevice/chosen"));
    Screenshot("EditLordIcon-photo");
    // The photo is kept although EditLordIcon is closed without its confirm button.
    Click("EditLordIcon/close");
    Click("LordPanel/close");
    EXPECT_EQ(PublishedCard()["image"].ToInt(), 1000);

    const auto shownSize = [] { return Pictures::Get(Game::Instance->hud->lordIcon).size(); };
    Restart();
    EXPECT_EQ(shownSize(), QSize(1024, 1024));
    // With the file gone, the icon can no longer come from the device's own copy. Its 128 pixels,
    // against 1024 before, show that a different picture is in use.
    Storage::Remove(LordIconManager::mainImagePath());
    Restart();
    EXPECT_EQ(Game::Instance->hud->lordIcon, UIManager::Instance->lordImage);
    EXPECT_EQ(shownSize(), QSize(128, 128));
}

} // namespace
} // namespace corvana
