#pragma once

#include "core/state/GameData.h"
#include "platform/Http.h"
#include "shell/panels/PanelManager.h"
#include "support/HeldReplies.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace corvana {

class Screen;
namespace server {
class LocalServer;
}

/// The real game in a temporary folder, on a set clock and seed, against the real local server.
///
/// A QML warning, a missing phrase, picture or sound fails the test. Asking for the impossible, such as a click on a
/// covered button, throws and so ends it. Paths are explained at Screen.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Running the game. The clock starts on Monday, 4 March 2030, at 15:00 UTC.

    /// Opens the window and goes no further than the splash.
    void Launch();
    /// A new game, past everything that greets a new player.
    void Start();
    /// A loaded game whose save is a new game's at that level, as changed by `prepare`. No unlock or event is
    /// announced.
    void StartAt(int level, const std::function<void()>& prepare = {});
    /// Closes the window as a player would, with the final save.
    void Quit();
    /// Ends the game without a save, as a crash would.
    void Kill();
    /// Quits, lets that much time go by, and starts again past the splash.
    void Restart(double secondsAway = 0);
    /// Quits; the next start uses the files of another player on the same server. The first one is "a".
    void SwitchInstallation(const QString& name);

    // Time. Every frame waits for the replies that are on their way.

    void Pass(double seconds);
    /// Like Pass in frames of `frame` seconds, for long waits.
    void Skip(double seconds, double frame = 1);
    /// Moves the date without playing, then runs a few frames.
    void JumpClock(double seconds);
    /// Runs frames until no panel is animating.
    void Settle();
    /// Runs frames until the condition holds, leaving real time for the sockets; throws after `limit` game seconds.
    void WaitFor(const std::function<bool()>& condition, double limit = 30);
    /// WaitFor for what another thread, a socket or the server brings. On a busy machine that can take more frames
    /// than `limit` game seconds hold, so this throws only once a minute of real time has passed too.
    void WaitForDelivery(const std::function<bool()>& condition, double limit = 30);

    template <class T>
    T Await(Task<T> task, double limit = 60)
    {
        WaitFor([&] { return task.IsFinished(); }, limit);
        return task.Value();
    }

    // The player's hands. Click, DoubleClick, Hold and Drag end with Settle.

    void Click(const QString& path);
    void DoubleClick(const QString& path);
    /// A click and a single frame.
    void Tap(const QString& path);
    void Hold(const QString& path, double seconds);
    /// From the item's middle, with the mouse or a finger.
    void Drag(const QString& path, QPoint by, bool touch = false);
    /// Replaces the field's text.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key);
    /// Turns the mouse wheel over the item; positive notches scroll down.
    void Scroll(const QString& path, int notches);
    /// Goes through the reward display to its end, and gives the texts of its cards.
    QString ClaimRewards();
    /// Answers the message box with its first button, and gives its text.
    QString DismissMessage();
    /// Opens the adventurer centre and clicks one of its tiles, such as "shop".
    void OpenFromCenter(const QString& tile);

    // The player's eyes.

    QQuickItem& Find(const QString& path);
    bool Shows(const QString& path);
    int CountOf(const QString& path);
    /// A MouseArea hides the `enabled` of its item behind one of its own.
    bool IsEnabled(const QString& path) { return Find(path).isEnabled() && Find(path).property("enabled").toBool(); }
    /// All texts at or below the item, joined by " | ".
    QString TextOf(const QString& path);
    /// Whether any visible text contains this one.
    bool ShowsText(const QString& text);
    /// Writes build/screens/<name>.png; the default name is the class of the topmost panel.
    void Screenshot(QString name = {});
    Screen& GetScreen();

    /// The newest shown panel of that class, or null.
    template <class T>
    static T* Panel()
    {
        T* panel = PanelManager::Instance->Find<T>();
        return panel && panel->IsShown() ? panel : nullptr;
    }

    // The world outside.

    server::LocalServer& Server();
    /// Answers requests to that path ("v1/Check.php") in place of the server; an empty script gives it back.
    void Script(const QString& path, std::function<void(HttpExchange&)> script);
    void Script(const QString& path, int status, const QByteArray& body);
    /// Holds the requests to that path until the test answers them, or until the path's script changes.
    HeldReplies HoldReplies(const QString& path);
    std::vector<HttpRequest> RequestsTo(const QString& path) const;

    /// A fly can cover any button of the main screen, so none comes unless the test sets this.
    bool FliesCome = false;

    /// Everything played and logged since the start, for EXPECT_THAT(..., Contains(...)).
    std::vector<QString> Sounds;
    std::vector<QString> LogLines;

private:
    friend class HeldReplies;
    struct World;

    void Frame(double seconds);
    void PassGreetings();
    QPoint Reach(const QString& path);

    std::unique_ptr<World> world_;
};

} // namespace corvana
