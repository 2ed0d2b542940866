/*
 * Checks how window events and process signals become background, foreground and quit notices, and
 * that the clock stands still in the background.
 */
#include "platform/Lifecycle.h"

#include "platform/PlatformTest.h"

#include <QWindow>

#include <csignal>

namespace corvana {
namespace {

using LifecycleTest = PlatformTest;

TEST_F(LifecycleTest, AMinimisedOrHiddenWindowIsOneStayInTheBackground)
{
    std::string events;
    Lifecycle::OnBackground().Add(&listener, [&] { events += "background "; });
    Lifecycle::OnForeground().Add(&listener, [&] { events += "foreground "; });
    QWindow window;
    Lifecycle::Watch(&window);

    window.show();
    window.showMinimized();
    window.hide();
    EXPECT_TRUE(Clock::IsPaused());
    window.showNormal();
    EXPECT_FALSE(Clock::IsPaused());
    EXPECT_EQ(events, "background foreground ");
    Lifecycle::Quit();
}

TEST_F(LifecycleTest, TheCloseButtonAndSignalsAreRequestsThatCanBeRefused)
{
    int requests = 0;
    // The close button and SIGINT are refused as requests 1 and 2; SIGTERM is the third and goes
    // through.
    Lifecycle::OnQuitRequest().Add(&listener, [&](QuitRequest& request) {
        if (++requests < 3)
            request.Refuse();
    });
    QWindow window;
    Lifecycle::Watch(&window);
    Lifecycle::WatchSignals();
    window.show();

    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(Lifecycle::HasQuit());

    std::raise(SIGINT);
    std::raise(SIGTERM);
    // Signals turn into requests only later, so the test has to wait for the result.
    EXPECT_TRUE(WaitUntil(Lifecycle::HasQuit));
    EXPECT_EQ(requests, 3);

    // Signal handlers belong to the whole process and would otherwise stay in force for later
    // tests.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace
} // namespace corvana
