#pragma once

#include "app/Scene.h"
#include "platform/Platform.h"
#include "support/Screen.h"
#include "support/VirtualTime.h"

#include <optional>

namespace corvana {
class ViewRewardList;
}

namespace corvana::bench {

/// The game as main() starts it, against the server that the benchmark runs.
class LiveGame {
public:
    /// Skipped time moves only in Step, and draws only in Draw.
    enum class Time { Real, Skipped };

    /// The environment variable that holds the server's host and port.
    static constexpr char HostVariable[] = "CORVANA_BENCH_HOST";

    explicit LiveGame(Time time);
    ~LiveGame();

    QQuickWindow& Window() const { return *scene_->Window(); }
    /// Sends a press and a release of the mouse.
    void Click(QPoint point) const;

    // With real time.

    static void Run(double seconds);

    // With skipped time.

    void Step(double seconds);
    void Draw() const;
    /// Steps until every request is answered and no panel moves.
    void Settle();
    void PassSplash();
    /// Goes back to the bare main screen.
    void ClosePanels();
    /// Clicks the item, and gives the milliseconds from the press to the end of the next frame. What play has opened
    /// over it meanwhile, such as a reward, is taken or closed first, as a player would.
    double TimeClick(const QString& path);
    /// Goes on drawing at the screen's pace, as long as the shown panels lack something in sight, and gives the
    /// milliseconds from the last click's press to the end of the first frame that lacks nothing.
    double TimeUntilPainted();

private:
    /// Finds the item, and makes way to it.
    QQuickItem& Reach(const QString& path);
    /// Presses the reward display's button until the display has closed.
    void TakeRewards(ViewRewardList& display);

    Platform platform_;
    std::optional<VirtualTime> time_;
    std::optional<Scene> scene_;
    std::optional<Screen> screen_;
    double clickedAt_ = 0;
    /// Of skipped time since the last click.
    double steppedSinceClick_ = 0;
};

} // namespace corvana::bench
