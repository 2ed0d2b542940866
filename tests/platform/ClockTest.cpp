/*
 * Moves the game clock by hand and checks which timers, delays, tweens and waits fire in a step:
 * while paused, across one long frame, and when their owner is destroyed in mid-frame.
 */
#include "platform/PlatformTest.h"
#include "platform/Tween.h"

namespace corvana {
namespace {

using ClockTest = PlatformTest;

Task<> WaitUntilAsked(const QObject*, int* asked)
{
    // Counts every poll and stays false, as the count is never below zero.
    const auto never = [asked] { return ++*asked < 0; };
    co_await Clock::Until(never);
}

TEST_F(ClockTest, OnlyRealTimeRunsOnWhilePausedAndALongFrameRepeatsNothing)
{
    int beats = 0;
    Clock::Every(&listener, 1, [&] { ++beats; });
    const Task<> delay = Clock::Delay(2);
    const Task<> realDelay = Clock::RealDelay(2);

    Clock::SetPaused(true);
    Clock::Advance(60);
    EXPECT_TRUE(realDelay.IsFinished());
    Clock::SetPaused(false);
    // In doubles, ten additions of 0.1 give slightly less than 1, yet the beat must come.
    for (int frame = 0; frame < 10; ++frame)
        Clock::Advance(0.1);
    EXPECT_EQ(beats, 1) << "ten tenths are a second";
    EXPECT_TRUE(delay.IsRunning());

    // Ten seconds in one step bring one more beat, not ten.
    Clock::Advance(10);
    EXPECT_EQ(beats, 2);
    EXPECT_TRUE(delay.IsFinished());
}

TEST_F(ClockTest, WhatAnActionEndsRunsNoMoreAndWhatItAddsWaitsAFrame)
{
    auto panel = std::make_unique<QObject>();
    bool added = false;
    int asked = 0;
    Clock::After(&listener, 1, [&] {
        panel.reset();
        Clock::After(&listener, 0, [&] { added = true; });
    });
    Clock::After(panel.get(), 1, [] { ADD_FAILURE(); });
    Tween::Start(
        panel.get(), 0, 1, 1, QEasingCurve::Linear, [](double) {}, [] { ADD_FAILURE(); });
    WaitUntilAsked(panel.get(), &asked);

    // Everything is due in this step, but the first action destroys the panel the rest belongs to.
    Clock::Advance(1);
    EXPECT_FALSE(added);
    Clock::Advance(0);
    EXPECT_TRUE(added);
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace corvana
