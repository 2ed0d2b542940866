/*
 * Plays rewarded ads with chosen outcomes and checks what they pay, how they count towards the
 * daily limit, how failed loads are retried, and how consent and analytics behave. Watch hands
 * AdManager a callback that raises a counter, so a reward paid twice shows as 2. The callback
 * belongs to a panel that a test can destroy to see a late reward dropped. Outcomes are set before
 * the launch or request that meets them, and the tests move the game's clock themselves.
 */
#include "platform/devices/Ads.h"

#include "core/text/Language.h"
#include "core/text/VersionManager.h"
#include "platform/Lifecycle.h"
#include "platform/Settings.h"
#include "platform/devices/Consent.h"
#include "server/LocalServer.h"
#include "shell/ads/AdManager.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"

#include <QQmlComponent>

namespace corvana {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    void Watch()
    {
        // Dereferences the panel, so it must not be called once a test has reset it.
        AdManager::Instance->Watch(
            &*panel, [this] { ++rewards; }, AdEventType::Wheel);
        Pass(0.1);
    }

    /// Opens the window, and gives the whole seconds between the requests that follow.
    std::vector<int> RetryWaits(Ads::Outcome outcome, const QString& request)
    {
        std::vector<int> waits;
        std::optional<double> last;
        // Declared after the two locals that the handler captures by reference, so it is destroyed
        // before them.
        const QObject listener;
        Ads::OnRequest().Add(&listener, [&](const QString& name) {
            if (name != request)
                return;
            // The first request only sets the starting time, as there is no earlier one to measure
            // from. Requests at 0, 2 and 6 seconds give waits of 2 and 4. The cast drops the
            // fraction that the clock's steps may add.
            if (const auto before = std::exchange(last, Clock::Time()))
                waits.push_back(static_cast<int>(*last - *before));
        });
        Ads::SetOutcome(outcome);
        Launch();
        Skip(150, 0.25);
        return waits;
    }

    // Optional so that a test can destroy it early; a QObject can be neither copied nor moved, so
    // it is built in place.
    std::optional<QObject> panel{std::in_place};
    int rewards = 0;
};

TEST_F(AdsTest, AnAdPaysOnceWhenWatchedToTheEndAndNotWhenSkipped)
{
    Ads::SetOutcome(Ads::Outcome::Screen);
    Start();

    Watch();
    Pass(2);
    // Watch has already passed 0.1 s, so 2.1 s of the ad are over here.
    EXPECT_EQ(TextOf("AdScreen/countdown"), "Reward in 3 s");
    EXPECT_FALSE(Lifecycle::IsInBackground());
    Screenshot("AdScreen");
    Click("AdScreen/close");
    EXPECT_FALSE(Shows("AdScreen"));
    EXPECT_EQ(rewards, 0);

    Watch();
    Pass(RewardedAd::Seconds);
    Screenshot("AdScreen-earned");
    Click("AdScreen/collect");
    EXPECT_EQ(rewards, 1);
    // The skipped ad counts towards the daily limit although it paid nothing.
    EXPECT_EQ(AdManager::Instance->dailyAds, 2);

    const auto reports = Server().GetStore().Query("SELECT * FROM analytics");
    // Two ads were opened but only one paid, and there is only one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Text("userID"), GameData.userID);
    EXPECT_EQ(reports[0].Int("type"), 1);
    EXPECT_EQ(reports[0].Int("value"), 5);
    EXPECT_EQ(reports[0].Int("version"), VersionManager::Bundle);
    EXPECT_THAT(LogLines, Contains("Tracking data successfully recorded"));
}

TEST_F(AdsTest, EveryEndingPaysAtMostOnceAndLeavesTheNextAdReady)
{
    Start();
    using enum Ads::Outcome;
    // Each case gives the outcome, the rewards paid and the ads counted. An ad closed early counts
    // without paying, while one that fails to show does neither.
    for (auto [outcome, paid, opened] :
         {std::tuple{Watched, 1, 1}, {RewardTwice, 1, 1}, {ClosedEarly, 0, 1}, {ShowFails, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        rewards = 0;
        AdManager::Instance->dailyAds = 0;
        Ads::SetOutcome(outcome);
        Watch();
        EXPECT_EQ(rewards, paid);
        EXPECT_EQ(AdManager::Instance->dailyAds, opened);
        // A callback left behind could be paid by the next ad.
        EXPECT_FALSE(AdManager::Instance->OnGetReward);
        EXPECT_TRUE(AdManager::Instance->IsAdLoaded());
    }
    Settle();
    EXPECT_EQ(TextOf("MessageBox/message"), Language::Load("Ads.WrongMessage"));
    Click("MessageBox/ok");
}

TEST_F(AdsTest, TheRewardSurvivesADoubleClickButNotItsPanel)
{
    Start();
    // No time passes between this call and Watch, as in a double click, so the second request
    // meets an ad already asked for.
    AdManager::Instance->Watch(&*panel, [this] { ++rewards; });
    Watch();
    EXPECT_EQ(rewards, 1);

    AdManager::Instance->Watch(&*panel, [this] { ++rewards; });
    // The panel goes before the ad's result is delivered, so the reward has nobody to reach.
    panel.reset();
    Pass(0.1);
    EXPECT_EQ(rewards, 1);
    // The call that paid named no event type, and the second one, with Wheel, was dropped, so
    // nothing is reported.
    EXPECT_THAT(RequestsTo("v2/Product.php"), testing::IsEmpty());
}

TEST_F(AdsTest, TheThirtyFirstAdIsRefusedUntilTheDailyReset)
{
    Start();
    // The first Watch uses the thirtieth ad and pays; the second is refused, which leaves one
    // reward.
    AdManager::Instance->dailyAds = 29;
    Watch();
    Watch();
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(TextOf("MessageBox/message"), Language::Load("Ads.Limit"));

    // The count must survive a restart, or restarting would lift the limit.
    Restart();
    EXPECT_EQ(AdManager::Instance->dailyAds, 30);
    JumpClock(24 * 60 * 60);
    Watch();
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, FailedLoadsBackOffUntilAnAdIsAskedForAgain)
{
    // These waits add up to 126 s, within the 150 s skipped. A seventh wait of 64 s or more would
    // end after them.
    EXPECT_THAT(RetryWaits(Ads::Outcome::LoadFails, "Load"), ElementsAre(2, 4, 8, 16, 32, 64));

    Ads::SetOutcome(Ads::Outcome::Watched);
    // No ad is ready, so this pays nothing and shows no message, but it makes the game load one at
    // once instead of waiting out the back-off.
    Watch();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Panel<MessageBox>());
    EXPECT_TRUE(AdManager::Instance->IsAdLoaded());
}

TEST_F(AdsTest, AFailedStartIsRetriedThreeTimes)
{
    // The three waits end after 14 s. A fourth of 16 s would have ended at 30 s, well within the
    // 150 s, so its absence shows that the retries stopped.
    EXPECT_THAT(RetryWaits(Ads::Outcome::InitFails, "Initialize"), ElementsAre(2, 4, 8));
    EXPECT_THAT(LogLines, Contains("Ads: SDK initialization retry limit reached."));
}

TEST_F(AdsTest, EveryWatchButtonAppearsOnceAnAdIsReady)
{
    Ads::SetOutcome(Ads::Outcome::LoadFails);
    Start();
    QQuickItem& stage = Find("stage");
    QQmlComponent component(qmlEngine(&stage));
    component.setData("import QtQuick; import Corvana.Shell; Column { WatchAdButton {} WatchAdButton {} }", {});
    // The stage is only the visual parent; this pointer owns the buttons and destroys them when
    // the test ends.
    const std::unique_ptr<QObject> buttons(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(&stage)}}));
    Pass(0.1);
    EXPECT_EQ(CountOf("watchAd"), 0);

    Ads::SetOutcome(Ads::Outcome::Watched);
    // Nothing asks for an ad here, so the buttons depend on the retry of the failed load.
    WaitFor([] { return AdManager::Instance->IsAdLoaded(); });
    EXPECT_EQ(CountOf("watchAd"), 2);
}

TEST_F(AdsTest, ARefusalHoldsForTheRunAndAnAcceptanceForGood)
{
    const auto launchWith = [this](Consent::Outcome outcome) {
        Kill();
        // Set while the game is down, because consent is asked for during the launch.
        Consent::SetOutcome(outcome);
        Launch();
        Pass(0.5);
    };

    launchWith(Consent::Outcome::Form);
    Screenshot("ConsentForm");
    Click("ConsentForm/decline");
    // Asking for an ad again in the same run must neither reopen the form nor load anything.
    AdManager::Instance->LoadAd();
    Pass(0.5);
    EXPECT_FALSE(Shows("ConsentForm"));
    EXPECT_FALSE(AdManager::Instance->IsAdLoaded());
    // The refusal is not stored, which is why the next launch shows the form again.
    EXPECT_FALSE(Settings::HasKey("UserConsent"));

    launchWith(Consent::Outcome::Form);
    Click("ConsentForm/accept");
    Pass(0.5);
    EXPECT_TRUE(AdManager::Instance->IsAdLoaded());
    EXPECT_EQ(Settings::GetInt("UserConsent"), 1);

    // With the acceptance stored, neither a form on offer nor a failing update may hold up the
    // ads.
    for (const auto outcome : {Consent::Outcome::Form, Consent::Outcome::UpdateFails}) {
        launchWith(outcome);
        EXPECT_FALSE(Shows("ConsentForm"));
        EXPECT_TRUE(AdManager::Instance->IsAdLoaded());
    }
}

TEST_F(AdsTest, AFailedConsentStepIsTakenUpAgainByTheNextLoad)
{
    Consent::SetOutcome(Consent::Outcome::UpdateFails);
    Start();
    // Each round first checks that the previous failure left no ad, then tries the next outcome:
    // first after UpdateFails, then after FormFails.
    for (const auto outcome : {Consent::Outcome::FormFails, Consent::Outcome::NotRequired}) {
        EXPECT_FALSE(AdManager::Instance->IsAdLoaded());
        Consent::SetOutcome(outcome);
        AdManager::Instance->LoadAd();
        Pass(0.5);
    }
    EXPECT_TRUE(AdManager::Instance->IsAdLoaded());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::GetInt("UserConsent", -1), 0);
}

TEST_F(AdsTest, AReportThatIsRefusedOrHasNoPlayerIsOnlyLogged)
{
    Start();
    // An id of only spaces counts as empty and is stopped before any request is sent.
    Await(AnalyticsService::Instance->Send(TrackingEventType::Other, " ", 7));
    EXPECT_THAT(LogLines, Contains("User ID cannot be null or empty"));
    EXPECT_THAT(RequestsTo("v2/Product.php"), testing::IsEmpty());

    // This id passes the local check, so the refusal comes from the server.
    Await(AnalyticsService::Instance->Send(TrackingEventType::Other, "no account", 7));
    EXPECT_THAT(LogLines, Contains("Analytics request failed with HTTP 400: HTTP/1.1 400 Bad Request"));
    EXPECT_EQ(Server().GetStore().Number("SELECT COUNT(*) FROM analytics"), 0);
}

} // namespace
} // namespace corvana
