/*
 * Drives account linking, switching and deletion through the settings screens, then checks the
 * game's memory, its stored settings and the rows in the local server's store. Most tests about
 * switching begin with LinkThenMove, which leaves a linked player on one installation and a
 * newcomer on another. Replies are scripted or held back to fix the order in which a switch, a
 * save and a deletion overlap. Outcomes for the sign-in have to be set before the link button is
 * pressed, because the press uses them.
 */
#include "SettingsFixture.h"

#include "core/wallet/CurrencyManager.h"
#include "economy/giftcodes/GiftCodes.h"
#include "inventory/heroes/HeroesManager.h"
#include "persistence/avatars/DownloadImage.h"
#include "persistence/save/GameSaveManager.h"
#include "persistence/save/LoadGame.h"
#include "platform/Audio.h"
#include "platform/Lifecycle.h"
#include "platform/Phrases.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/devices/Authentication.h"
#include "server/LocalServer.h"
#include "shell/account/AccountDeletion.h"
#include "shell/menu/LowerMenu.h"
#include "social/announcements/PlayerUpdateLevel.h"
#include "social/friends/ServerFriends.h"

namespace corvana {

namespace {

constexpr char LinkPath[] = "v1/Login/GoogleUserCheck.php";
constexpr char DeletePath[] = "v1/Setting/DeleteAccount.php";
constexpr char SaveDownloadPath[] = "v1/Save/Load.php";

class Account : public SettingsFixture {
protected:
    // The same button links and unlinks, so its effect depends on the state in which it is
    // pressed.
    void PressLinkButton()
    {
        Click("ViewConnectAccounts/google");
        Pass(0.2);
        Settle();
    }

    void SignInAs(const QString& name)
    {
        SignIn::SetOutcome(SignIn::Outcome::Chosen, name);
        OpenSetting("account");
        PressLinkButton();
    }

    /// Links a seasoned player to "Ann", and starts a new game on a second installation. Gives Ann's id.
    QString LinkThenMove()
    {
        // Each of these values differs from a new player's, so the switch can be seen to bring
        // them back.
        StartAt(12, [] {
            GameData.userName = "Lady Ann";
            GameData.GSMusic = 0;
            HeroesManager::Instance->heroList.front().Count = 5;
            CurrencyManager::Instance->SetRubies(777);
        });
        SignInAs("Ann");
        const QString ann = GameData.userID;
        // Ann's id and damage are read now because GameData describes the newcomer after the next
        // start.
        annsDamage = GameData.Damage;
        SwitchInstallation("b");
        Start();
        return ann;
    }

    // Reads the button's label, so the account panel has to be open.
    bool ShowsLinked() { return TextOf("ViewConnectAccounts/google") == Phrases::Get("Setting.Unlink"); }
    // Counts the links of all players, so a test that expects 0 must leave nobody linked.
    qint64 Links() { return Server().GetStore().Number("SELECT COUNT(*) FROM accountLinks"); }
    bool HasSave(const QString& id) { return Server().GetStore().Number("SELECT 1 FROM saves WHERE userID = ?", id); }

    Decimal annsDamage;
};

} // namespace

TEST_F(Account, IsRecoveredOnASecondInstallationAndDeletedForGood)
{
    const QString ann = LinkThenMove();
    const QString photo = Storage::DataPath(DownloadImage::IMAGE_FILENAME);
    Storage::Write(photo, "the new player's photo");
    // If both players had equal damage, the later comparison would prove nothing about the switch.
    ASSERT_NE(GameData.Damage, annsDamage);
    // Left open so that the switch has a panel of the old player to close.
    LowerMenu::Instance->OpenBackpackPanel();
    Settle();
    OpenSetting("account");
    Screenshot("ViewConnectAccounts-unlinked");
    PressLinkButton();
    // The outer spaces and the lower case must still lead to the account linked as "Ann".
    Type("accountName", " ann ");
    Screenshot("AccountChooser");
    Click("signIn");
    WaitFor([this] { return ShowsLinked(); });
    Screenshot();

    EXPECT_EQ(GameData.userID, ann);
    // The next start takes its player from this setting, so changing GameData alone would not
    // last.
    EXPECT_EQ(Settings::GetString("userId"), ann);
    EXPECT_EQ(GameData.Level, 12);
    EXPECT_EQ(GameData.Damage, annsDamage);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 777);
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_FALSE(Storage::Exists(photo));
    EXPECT_FALSE(Shows("googleIsNew"));
    Settle();
    EXPECT_FALSE(Shows("OpenBackpackPanel"));
    EXPECT_THAT(TextOf("LordPanel").toStdString(), testing::HasSubstr("Lady Ann"));
    WaitFor([&] { return Server().Chat().IsOnline(ann); });

    Restart();
    EXPECT_EQ(GameData.userID, ann);
    OpenSetting("deleteAccount");
    Screenshot();
    // The second click must not disturb the deletion begun by the first.
    DoubleClick("ViewConfirmDelete/delete");
    Screenshot("AccountDeleted");
    // A save asked for after the deletion must finish without bringing the deleted rows or the
    // local snapshot back.
    Await(GameSaveManager::Instance->SaveNowAsync());
    Tap("MessageBox/ok");
    WaitFor(&Lifecycle::HasQuit);
    EXPECT_FALSE(HasSave(ann));
    EXPECT_EQ(Links(), 0);
    EXPECT_EQ(Server().GetStore().Number("SELECT COUNT(*) FROM players WHERE userID = ?", ann), 0);
    EXPECT_FALSE(LoadGame::TryLoadLocalSnapshot(ann));

    Restart();
    SignInAs("Ann");
    EXPECT_TRUE(ShowsLinked());
    // The same sign-in now leads to a fresh player at level 0, since neither the link nor the save
    // survived.
    EXPECT_NE(GameData.userID, ann);
    EXPECT_EQ(GameData.Level, 0);
}

TEST_F(Account, SavesWaitForASwitchWhichOutlivesItsPanel)
{
    const QString ann = LinkThenMove();
    const QString newcomer = GameData.userID;

    // A refused download must abandon the switch: the stored id stays the newcomer's and no link
    // is shown.
    Script(SaveDownloadPath, 403, "");
    SignInAs("Ann");
    Click("MessageBox/ok");
    EXPECT_FALSE(ShowsLinked());
    EXPECT_EQ(Settings::GetString("userId"), newcomer);
    EXPECT_EQ(GameData.googleID, "");

    SignIn::SetOutcome(SignIn::Outcome::Chooser);
    PressLinkButton();
    Screenshot("AccountChooser-known");
    HeldReplies download = HoldReplies(SaveDownloadPath);
    Click("knownAccount");
    // Waits until the download has been requested, so the steps below surely happen in the middle
    // of the switch.
    download.Await();
    Screenshot("ViewConnectAccounts-waiting");
    Click("ViewConnectAccounts/confirm");
    // The stored id is already Ann's while her save is still on its way. Saving at once could put
    // the newcomer's progress under her id, so the task has to wait for the switch.
    const Task<> save = GameSaveManager::Instance->SaveNowAsync();
    Pass(0.2);
    EXPECT_EQ(Settings::GetString("userId"), ann);

    // Holding ends before the held request fails, so that a further download is not caught as
    // well.
    download.StopHolding();
    download.Answer(HttpReply::NoConnection());
    WaitFor([&] { return save.IsFinished(); });
    EXPECT_EQ(RequestsTo("v1/Save/Save.php").back().Value("userID"), ann);
    EXPECT_THAT(TextOf("LordPanel").toStdString(), testing::HasSubstr("Lady Ann"));
    // Kill gives the game no orderly exit, so Ann's data must already have been stored by the save
    // awaited above.
    Kill();
    Start();
    EXPECT_EQ(GameData.userName, "Lady Ann");
    EXPECT_NE(GameData.googleID, "");
}

TEST_F(Account, LateRepliesReachNeitherTheNextAccountNorADeletedOne)
{
    const QString ann = LinkThenMove();
    // Holding starts before the request is made, so its reply is caught, and stops afterwards, so
    // later requests to the path pass normally. The caller answers the caught one when it likes.
    const auto hold = [this](const QString& path, const std::function<void()>& ask) {
        HeldReplies held = HoldReplies(path);
        ask();
        held.StopHolding();
        return held;
    };
    const auto gift = hold("v1/Setting/GiftCode.php", [] { GiftCodes::Instance->Redeem("LATE"); });
    const auto invitations = hold("v1/Friend/CheckInvitations.php", [] { ServerFriends::CheckInvitations(); });

    SignInAs("Ann");
    ASSERT_EQ(GameData.userID, ann);
    // Both replies belong to the newcomer. The gift's 30 and the friend reply's 3 must leave Ann
    // at 777 rubies and a friend count of 0.
    gift(HttpReply::Answer(200, R"({"status":"used","message":"[{\"Type\":9002,\"Value\":30}]"})"));
    invitations(HttpReply::Answer(200, R"({"status":"success","data":3})"));
    // Gives the late replies time to be handled; without it the checks could pass too early.
    Pass(0.1);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 777);
    EXPECT_EQ(GameData.friendCount, 0);

    // Its stored setting would keep the next new player's milestone from being announced.
    GameData.Level = 99;
    const auto milestone = hold("v1/Check/PlayerLevel.php", [] { PlayerUpdateLevel::Instance->Send(); });
    // The deletion finishes first, so the milestone's reply arrives when there is no player left
    // to store it for.
    Await(AccountDeletion::Instance->Delete());
    milestone(HttpReply::Answer(200, R"({"status":"success","data":1})"));
    Pass(0.1);
    EXPECT_FALSE(Settings::HasKey("Level"));
}

TEST_F(Account, AFailedLinkOrUnlinkChangesNothing)
{
    using Chooser = SignIn::Outcome;
    using Check = Authentication::Outcome;
    Start();
    OpenSetting("account");
    // The first two cases stop at the chooser although authentication would succeed; the other
    // four pass the chooser and stop at authentication.
    for (const auto& [chooser, check] : {std::pair{Chooser::Fails, Check::Success},
                                         {Chooser::Cancelled, Check::Success},
                                         {Chooser::Chosen, Check::Cancelled},
                                         {Chooser::Chosen, Check::Fails},
                                         {Chooser::Chosen, Check::EmptyUser},
                                         {Chooser::Chosen, Check::TokenFails}}) {
        SignIn::SetOutcome(chooser, "Ann");
        Authentication::SetOutcome(check);
        PressLinkButton();
        // This box would otherwise stay open over the button that the next case presses.
        if (chooser == Chooser::Fails)
            Click("MessageBox/ok");
        EXPECT_EQ(TextOf("ViewConnectAccounts/google"), "Sign in and link");
        EXPECT_EQ(GameData.googleID, "");
    }
    EXPECT_EQ(Links(), 0);

    Authentication::SetOutcome(Check::Success);
    // The chooser still answers "Ann" from the last case, so this press links. The next one tries
    // to unlink, and the 500 must leave the link in place.
    PressLinkButton();
    Script(LinkPath, 500, "");
    PressLinkButton();
    EXPECT_TRUE(ShowsLinked());
    // Takes the token really sent, so the search of the log cannot miss it through a wrong guess.
    const QString token = RequestsTo(LinkPath).back().Value("idToken");
    EXPECT_TRUE(std::ranges::none_of(LogLines, [&](const QString& line) { return line.contains(token); }));

    // The crash leaves a save from before the link.
    Script(LinkPath, {});
    Kill();
    Start();
    OpenSetting("account");
    // Although the local save does not know of the link, this press must remove it on the server
    // and end the sign-in too.
    PressLinkButton();
    EXPECT_FALSE(ShowsLinked());
    EXPECT_EQ(Links(), 0);
    EXPECT_EQ(Authentication::CurrentUser(), "");
}

TEST_F(Account, OnlyAnExactSuccessDeletesEvenAfterThePanelHasClosed)
{
    Start();
    OpenSetting("deleteAccount");
    // An error status, a body that is not JSON and a "Success" with a capital S must all keep the
    // player. Only the last is expected to open a message box.
    for (const auto& [status, body, box] :
         {std::tuple{500, "", false}, {200, "<html>", false}, {200, R"({"status":"Success"})", true}}) {
        Script(DeletePath, status, body);
        Click("ViewConfirmDelete/delete");
        EXPECT_EQ(Shows("MessageBox"), box) << body;
        EXPECT_TRUE(Settings::HasKey("userId"));
    }
    Click("MessageBox/ok");

    HeldReplies deletion = HoldReplies(DeletePath);
    Click("ViewConfirmDelete/delete");
    deletion.Await();
    // Closes the panel while the request is under way; the deletion must still be carried through.
    Click("ViewConfirmDelete/cancel");
    const std::size_t uploads = RequestsTo("v1/Save/Save.php").size();
    const Task<> save = GameSaveManager::Instance->SaveNowAsync();
    deletion.Answer(HttpReply::Answer(200, R"({"status":"success"})"));
    WaitFor([&] { return save.IsFinished(); });
    // The waiting save ends without an upload, which could otherwise store the deleted player
    // again.
    EXPECT_EQ(RequestsTo("v1/Save/Save.php").size(), uploads);
    EXPECT_FALSE(Settings::HasKey("userId"));
}

TEST_F(Account, TheStartAfterADeletionMakesANewPlayer)
{
    Start();
    const QString deleted = GameData.userID;
    // Makes sure there is a save that the next start could wrongly pick up.
    Await(GameSaveManager::Instance->SaveNowAsync());
    OpenSetting("deleteAccount");
    Script(DeletePath, 200, R"({"status":"success"})");
    Click("ViewConfirmDelete/delete");
    Click("MessageBox/ok");
    Quit();

    Start();
    EXPECT_NE(GameData.userID, deleted);
    EXPECT_EQ(Settings::GetString("userId"), GameData.userID);
}

} // namespace corvana
