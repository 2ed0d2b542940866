/*
 * Follows a player's first minutes and the later request for a rating. Launch starts the game
 * without waiting for the main screen, so the tests can step through splash, consent form, intro
 * and privacy notice with Pass and check what is shown at each moment. Quit followed by Launch
 * shows what is remembered, and JumpClock covers the days between rating prompts.
 */
#include "core/wallet/CurrencyManager.h"
#include "platform/Device.h"
#include "platform/devices/Consent.h"
#include "shell/rating/RateUsManager.h"
#include "shell/rating/ViewRate.h"
#include "shell/welcome/ViewPrivacyPolicy.h"
#include "support/GameTest.h"
#include "support/Screen.h"

namespace corvana {
namespace {

using testing::ElementsAre;

using Welcome = GameTest;

TEST_F(Welcome, ANewPlayerSeesSplashConsentIntroAndPrivacyNoticeInTurnAndOnlyOnce)
{
    Consent::SetOutcome(Consent::Outcome::Form);
    Launch();
    // The splash has to end between 2.9 and 3.4 seconds after the launch.
    Pass(2.9);
    EXPECT_TRUE(Shows("splash"));
    Pass(0.5);
    EXPECT_FALSE(Shows("splash"));
    Pass(2);
    EXPECT_EQ(TextOf("introText"), "") << "nothing is typed behind the consent form";
    Click("accept");

    int card = 0;
    for (const auto* lastWords : {"when it falls.", "between your taps.", "ten monsters back."}) {
        EXPECT_FALSE(ShowsText(lastWords));
        Tap("intro");
        EXPECT_TRUE(ShowsText(lastWords)) << "the first tap completes the text";
        Screenshot("GameIntro-" + QString::number(card++));
        // The double click may turn only one card. If its second half also counted, it would
        // complete the next card's text, and the check at the top of the loop would fail.
        DoubleClick("intro");
        Pass(0.4);
    }
    // This tap comes 0.4 seconds after the last card appeared and is ignored. The one after the
    // three-second pause closes the intro.
    Tap("intro");
    Pass(3);
    EXPECT_TRUE(ShowsText("Good luck")) << "the last card ignores a tap in its first second";
    EXPECT_FALSE(Panel<ViewPrivacyPolicy>());
    Screenshot("GameIntro-3");
    Tap("intro");
    Pass(1);
    EXPECT_FALSE(Shows("intro"));

    Screenshot();
    Click("ViewPrivacyPolicy/accept");
    Quit();
    Launch();
    Pass(6);
    EXPECT_FALSE(Shows("intro"));
    EXPECT_FALSE(Panel<ViewPrivacyPolicy>());
}

TEST_F(Welcome, TheConsentFormAndTheIntroShowOneAtATime)
{
    const auto titlesInSight = [this] {
        QStringList titles;
        for (const QQuickItem* title : GetScreen().FindAll("title")) {
            bool seen = true;
            // An item's opacity property does not include that of its parents, so the whole chain
            // has to be walked to know whether a title can be seen.
            for (const QQuickItem* item = title; item; item = item->parentItem())
                seen = seen && item->opacity() > 0;
            if (seen)
                titles << title->property("text").toString();
        }
        return titles;
    };
    Consent::SetOutcome(Consent::Outcome::Form);
    Launch();
    Pass(5);
    EXPECT_THAT(titlesInSight(), ElementsAre("Ads and you"));
    Screenshot("ConsentForm-firstStart");

    Click("accept");
    EXPECT_THAT(titlesInSight(), ElementsAre("Welcome!"));
    Screenshot("GameIntro-afterConsent");
}

TEST_F(Welcome, TheSplashGivesUpAfterSixSecondsWithoutASave)
{
    Start();
    Quit();
    // The reply is held back, so only the splash's own time limit can end it, between 5.9 and 6.4
    // seconds.
    Script("v1/Save/Load.php", [](HttpExchange& exchange) { exchange.Hold(); });
    Launch();
    Pass(5.9);
    Screenshot("ViewSplash");
    EXPECT_TRUE(Shows("splash"));
    Pass(0.5);
    EXPECT_FALSE(Shows("splash"));
}

TEST_F(Welcome, TheRatePromptWaitsIsPostponedAndPaysOnce)
{
    constexpr double Postponement = 5.5 * 24 * 3600;
    const QObject owner;
    std::vector<QString> opened;
    // Moves the clock, asks for the prompt and then gives it two minutes to appear, since it does
    // not open at once.
    const auto promptsAfter = [this](double secondsAway) {
        JumpClock(secondsAway);
        RateUsManager::Self->ShowRateUs();
        Skip(121);
        Settle();
        return Panel<ViewRate>() != nullptr;
    };
    Start();
    Device::OnOpenUrl().Add(&owner, [&](const QString& url) { opened.push_back(url); });

    // The postponement is 5.5 days, or 475,200 seconds. Stopping 600 short leaves room for the 121
    // seconds skipped inside promptsAfter, and the next 600 then cross the limit.
    EXPECT_FALSE(promptsAfter(Postponement - 600));
    ASSERT_TRUE(promptsAfter(600));
    Screenshot();
    Click("no");
    // A refusal starts the whole wait again.
    EXPECT_FALSE(promptsAfter(Postponement - 600));
    ASSERT_TRUE(promptsAfter(600));
    DoubleClick("yes");
    // The double click pays the five rubies once and opens a single page, and after that even
    // twice the wait brings no prompt.
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 5);
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.Tarnwick.Corvana"));
    EXPECT_FALSE(promptsAfter(2 * Postponement));
}

} // namespace
} // namespace corvana
