/*
 * Redeems gift codes through the panel and checks what reaches the wallet and the backpack.
 * Replies come from the local server, from a script, or are held back and answered by hand, which
 * covers good codes, broken answers and an answer that arrives after the panel has closed.
 */
#include "core/wallet/CurrencyManager.h"
#include "economy/giftcodes/ViewGiftCode.h"
#include "economy/rewards/ViewRewardList.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"

namespace corvana {

namespace {

class GiftCode : public GameTest {
protected:
    const QString route = "v1/Setting/GiftCode.php";

    // Can be called repeatedly: a panel that is still open, as after a refused code, is used again
    // instead of opening a second one.
    void Enter(const QString& code)
    {
        if (!Panel<ViewGiftCode>())
            PanelManager::Instance->Open<ViewGiftCode>();
        Settle();
        Type("ViewGiftCode/code", code);
        Click("ViewGiftCode/confirm");
    }
};

TEST_F(GiftCode, PaysEachAccountOnce)
{
    Start();
    const auto rubies = CurrencyManager::Instance->Rubies();
    Enter("WE");
    // Two letters are too short to be worth a request.
    EXPECT_TRUE(RequestsTo(route).empty());
    Type("ViewGiftCode/code", "WELCOME");
    Screenshot();
    Enter("WELL");
    EXPECT_TRUE(DismissMessage().contains("no such code"));

    Enter("WELCOME");
    EXPECT_FALSE(Panel<ViewGiftCode>());
    EXPECT_TRUE(ClaimRewards().contains("Egg"));
    // The leading space and the small letters make no difference: it is the same code, and it is
    // used up for this account.
    Enter(" welcome");
    EXPECT_TRUE(DismissMessage().contains("already used"));
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), rubies + 30);

    SwitchInstallation("b");
    Start();
    for (const char* code : {"WELCOME", "CORVANA", "TICKTOCK"}) {
        Enter(code);
        ClaimRewards();
    }
    // Compares with the amount read on the first installation, so it relies on both accounts
    // starting with equal rubies. Of the three codes, WELCOME alone brings rubies.
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), rubies + 30);
}

TEST_F(GiftCode, BadRepliesGrantNothingAndTheSixthAttemptMustWait)
{
    Start();
    for (const char* body : {"<html>", R"({"status":"used","message":"[{"})", R"({"status":"success"})",
                             R"({"status":"error","message":"down"})", ""}) {
        Script(route, 200, body);
        Enter("ABC");
        EXPECT_TRUE(Panel<ViewGiftCode>()) << body;
        EXPECT_FALSE(Panel<ViewRewardList>() || Panel<MessageBox>()) << body;
    }
    Enter("ABC");
    EXPECT_THAT(DismissMessage().toStdString(), testing::MatchesRegex("Too many attempts.* (5.|60)s"));
    // The five bad replies used up the attempts; the sixth was turned away before anything was
    // sent.
    EXPECT_EQ(RequestsTo(route).size(), 5u);
}

TEST_F(GiftCode, ReplyIsGrantedAfterThePanelHasGoneAndSkipsWorthlessRewards)
{
    Start();
    HeldReplies redemption = HoldReplies(route);
    Enter("LATE");
    // The request must be on its way before the panel closes, or there would be no reply to come
    // late.
    redemption.Await();
    Click("ViewGiftCode/close");
    BackpackManager& backpack = *BackpackManager::Instance;
    // Emptied so that the count below covers the granted items alone.
    backpack.itemsInBackpack.clear();

    // The zero, the negative value and the unknown type 777 are dropped. A value with Star set
    // gives the stars of one item, without it a number of fragments.
    const QString rewards = R"([{"Type":2000,"Value":0},{"Type":4001,"Value":-2},{"Type":777,"Value":1},)"
                            R"({"Type":2001,"Value":3,"Star":true},{"Type":2002,"Value":4,"Star":false}])";
    redemption.Answer(HttpReply::Answer(200, ToJsonText(Status<QString>{"used", rewards}).toUtf8()));
    WaitFor([] { return Panel<ViewRewardList>(); });
    ASSERT_EQ(backpack.itemsInBackpack.size(), 2u);
    EXPECT_EQ(backpack.itemsInBackpack[0]->Stars, 3);
    EXPECT_EQ(backpack.FindStack(2002)->Fragments, 4);
}

} // namespace

} // namespace corvana
