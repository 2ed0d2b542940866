/*
 * Plays the game with random input from a seeded generator and checks the invariants after each
 * action. Play starts the game through begin_, then alternates Act, which draws one weighted
 * action, with Check, until the count is reached or a check fails. UseControl passes a control
 * picked by curiosity_ on to the click, drag, type or scroll methods, while other actions disturb
 * time, network, ads or the running game itself. Closing and crashing both lead to Reopen, which
 * launches the game as it was left or begins anew.
 */
#include "play/RandomPlayer.h"

#include "core/game/Game.h"
#include "persistence/save/LoadGame.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/devices/Ads.h"
#include "play/Invariants.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

namespace corvana {

namespace {

using Fault = UnreliableNetwork::Fault;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
/// Long enough for any panel to open or close.
constexpr double Pause = 0.55;

// A variable that is set but holds no number gives 0, as Qt converts it, and not the fallback:
// CORVANA_PLAY_ACTIONS=many plays no actions.
int NumberFromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The classes that have a panel's template.
std::set<QString> AllPanels()
{
    static const QRegularExpression panelProperty(R"(^    required property \w+ panel$)",
                                                  QRegularExpression::MultilineOption);
    std::set<QString> panels;
    for (QDirIterator files(":/qt/qml/Corvana", {"*Template.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QString(Storage::Read(files.next()).value()).contains(panelProperty))
            panels.insert(files.fileName().remove("Template.qml"));
    }
    return panels;
}

bool IsExit(const Control& control)
{
    static const QStringList exits{"close", "back", "cancel", "ok"};
    return exits.contains(control.Name());
}

bool IsMainScreen(const std::vector<Control>& controls)
{
    const auto reaches = [&](const char* name) { return std::ranges::count(controls, name, &Control::Name) > 0; };
    return Game::Instance->gameStarted && !PanelManager::Instance->IsAnyShown() && GameData.ShowMonster &&
           reaches("lord");
}

} // namespace

void RandomPlayer::Play(std::function<void()> begin)
{
    const int seed = NumberFromEnvironment("CORVANA_PLAY_SEED", 1);
    const int actions = NumberFromEnvironment("CORVANA_PLAY_ACTIONS", 1000);
    dice_.seed(seed);
    // Both generators get the seed, so the player's choices and the game's own draws from Random
    // repeat together.
    Random::Seed(seed);
    begin_ = std::move(begin);
    FliesCome = true;
    // The guard reports on every way out, even while an exception unwinds, which Report detects in
    // order to print the trail.
    const auto report = qScopeGuard([this] { Report(); });

    Begin();
    while (actions_ < actions && !HasFailure()) {
        Act();
        Check();
        if (++actions_ % 10000 == 0)
            std::cout << actions_ << " actions" << std::endl;
    }
    if (!HasFailure())
        CloseGame();
}

void RandomPlayer::Act()
{
    static constexpr std::pair<int, void (RandomPlayer::*)()> shares[] = {
        {3660, &RandomPlayer::UseControl},  {100, &RandomPlayer::ClickAnywhere}, {40, &RandomPlayer::PressAnyKey},
        {80, &RandomPlayer::Wait},          {16, &RandomPlayer::Minimise},       {16, &RandomPlayer::ChangeClock},
        {50, &RandomPlayer::ChangeNetwork}, {20, &RandomPlayer::ChangeAds},      {14, &RandomPlayer::FindWayOut},
        {3, &RandomPlayer::CloseGame},      {1, &RandomPlayer::Crash},
    };
    if (Lifecycle::HasQuit()) {
        Crash();
        return;
    }
    // The shares add up to 4000, so a roll from 0 to 3999 always lands on an action. A roll of
    // 3700 becomes 40 after UseControl's 3660 and -60 after the next 100, which picks
    // ClickAnywhere. A changed share needs this limit changed with it.
    int roll = Below(4000);
    for (const auto& [share, action] : shares) {
        roll -= share;
        if (roll < 0) {
            (this->*action)();
            return;
        }
    }
}

void RandomPlayer::Check()
{
    Invariants::ExpectNoNegativeBalance();
    Invariants::ExpectSoundBackpack();

    bool isNew = false;
    for (const PanelOpen* panel : PanelManager::Instance->opened) {
        // Base classes are recorded too, so a template named after a base counts as seen when a
        // derived panel opens. A panel that is not open adds nothing.
        for (const QMetaObject* type = panel->metaObject(); panel->IsOpened && type; type = type->superClass())
            isNew |= panelsSeen_.insert(QString(type->className()).section("::", -1)).second;
    }
    // Drawing costs more than all the rest, so only samples are drawn.
    if (isNew || actions_ % 100 == 0) {
        GetScreen().Draw();
        Step(0.016);
    }
    Sounds.clear();
    LogLines.clear();
}

void RandomPlayer::Report() const
{
    const std::set<QString> panels = AllPanels();
    QStringList missed;
    // set_difference needs both ranges sorted, which std::set gives. Names in panelsSeen_ without
    // a template, such as base classes, drop out here, so the number of opened panels is worked
    // out from missed and not from panelsSeen_.
    std::ranges::set_difference(panels, panelsSeen_, std::back_inserter(missed));
    std::cout << actions_ << " actions on " << curiosity_.KnownControls() << " kinds of control opened "
              << std::ssize(panels) - missed.size() << " of " << panels.size()
              << " panels. Never opened: " << missed.join(' ') << std::endl;
    if (HasFailure() || std::uncaught_exceptions() > 0)
        std::cout << "The last actions:\n" << trail_.join('\n') << std::endl;
}

void RandomPlayer::Note(const QString& action)
{
    trail_.append(QString("%1: %2").arg(actions_).arg(action));
    if (qEnvironmentVariableIsSet("CORVANA_TEST_LOG"))
        std::cout << trail_.last() << std::endl;
    if (trail_.size() > 40)
        trail_.removeFirst();
}

void RandomPlayer::UseControl()
{
    std::vector<Control> controls = ReachableControls(Window());
    // Above the folder of pictures lie the files of whoever runs the test.
    std::erase_if(controls, [](const Control& control) { return control.Name() == "up"; });
    if (controls.empty()) {
        Wait();
        return;
    }

    const Control& control = curiosity_.Choose(controls, dice_);
    // Three lists in four are scrolled and the rest dragged. The board is dragged every other
    // time, other controls once in thirty, and what is left is clicked.
    if (control.kind == Control::Kind::Field)
        TypeInto(control);
    else if (control.kind == Control::Kind::List && Below(4) > 0)
        TurnWheelOver(control);
    else if (control.kind == Control::Kind::List || Below(control.Name() == "board" ? 2 : 30) == 0)
        DragFrom(control);
    else
        ClickOn(control);
    // The short waits land the next action in the middle of an animation.
    Step(Below(4) > 0 ? Pause : OneOf({0.016, 0.1, 0.25}));
}

void RandomPlayer::ClickOn(const Control& control)
{
    // Of thirty manners, 0 holds, 1 double clicks, 2 to 4 click that many times and the other 25
    // click once. A manner of 3 gives three clicks, with a short step before the second and the
    // third about half of the time.
    const int manner = Below(30);
    if (manner == 0) {
        Note("hold " + control.path);
        QTest::mousePress(&Window(), Qt::LeftButton, {}, control.point);
        Skip(1.5, 0.5);
        QTest::mouseRelease(&Window(), Qt::LeftButton, {}, control.point);
    } else if (manner == 1) {
        Note("double click " + control.path);
        QTest::mouseDClick(&Window(), Qt::LeftButton, {}, control.point);
    } else {
        const int clicks = manner < 5 ? manner : 1;
        Note(QString("click %1 x%2").arg(control.path).arg(clicks));
        for (int click = 0; click < clicks; ++click) {
            if (click > 0 && Below(2) == 0)
                Step(0.05);
            QTest::mouseClick(&Window(), Qt::LeftButton, {}, control.point);
        }
    }
}

void RandomPlayer::DragFrom(const Control& control)
{
    constexpr int Steps = 3;
    const auto near = [this](QPoint point, int reach) {
        return QPoint(std::clamp(point.x() + Below(2 * reach) - reach, 1, Window().width() - 1),
                      std::clamp(point.y() + Below(2 * reach) - reach, 1, Window().height() - 1));
    };
    const QPoint from = control.Name() == "board" ? near(control.point, 200) : control.point;
    const QPoint to = near(from, 250);
    Note("drag " + control.path);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    // The product comes before the division, so the third move lands on the target itself: from x
    // 100 to x 250 the moves go to 150, 200 and 250.
    for (int step = 1; step <= Steps; ++step) {
        QTest::mouseMove(&Window(), from + (to - from) * step / Steps);
        Step(0.05);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to);
}

void RandomPlayer::TypeInto(const Control& control)
{
    const QString text =
        OneOf<QString>({"", " ", "0", "1", "2", "7", "-5", "2147483648", QString(40, '9'), "Ann", "Good hunting, all!",
                        "WELCOME", "CORVANA", "TICKTOCK", "Zażółć 🐉", "<b>%1</b> {0} '\"\\", QString(700, 'W')});
    // Both arguments go in with one call, because a typed text may itself hold %1. With two
    // chained calls, the path would replace that %1 instead of %2.
    Note(QString("type \"%1\" into %2").arg(text.left(40), control.path));
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, control.point);
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Window(), Qt::Key_Backspace);
    // An input method event commits the whole text at once, including letters and emoji that no
    // single key click could give.
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(Window().focusObject(), &input);
    if (Below(3) == 0)
        QTest::keyClick(&Window(), Qt::Key_Return);
}

void RandomPlayer::TurnWheelOver(const Control& control)
{
    Note("scroll " + control.path);
    // Qt counts 120 for one notch of a wheel, so -12 notches give -1440. Three of the four choices
    // scroll down, further into the list.
    const QPoint angle(0, 120 * OneOf({-12, -6, -3, 6}));
    QWheelEvent turn(control.point, control.point, {}, angle, {}, {}, Qt::NoScrollPhase, false);
    turn.setTimestamp(QTest::lastMouseTimestamp += 300);
    QCoreApplication::sendEvent(&Window(), &turn);
    Step(Pause);
}

void RandomPlayer::ClickAnywhere()
{
    const QPoint point{Below(Window().width()), Below(Window().height())};
    ClickOn({QString("at %1, %2").arg(point.x()).arg(point.y()), point});
    Step(0.1);
}

void RandomPlayer::PressAnyKey()
{
    const Qt::Key key = OneOf({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_5});
    Note("press " + QKeySequence(key).toString());
    QTest::keyClick(&Window(), key);
    Step(0.1);
}

void RandomPlayer::Wait()
{
    const double seconds = OneOf({2, 2, 5, 5, 15, 40, 310});
    Note(QString("wait %1 s").arg(seconds));
    Skip(seconds, seconds / 5);
}

void RandomPlayer::Minimise()
{
    const double seconds = OneOf({0.1, 20.0, 600.0, 5 * Hour, Day});
    Note(QString("minimise for %1 s").arg(seconds));
    Lifecycle::SetInBackground(true);
    Skip(seconds, seconds / 2);
    Lifecycle::SetInBackground(false);
    Step(0.1);
}

void RandomPlayer::ChangeClock()
{
    const double seconds = OneOf({-Day, -Hour, 600.0, Hour, Hour, 5 * Hour, 5 * Hour, Day, 8 * Day});
    Note(QString("move the clock by %1 s").arg(seconds));
    JumpClock(seconds);
}

void RandomPlayer::ChangeNetwork()
{
    // A fault is followed here by a sound network, never by another fault. From a sound one, half
    // of the draws bring a fault, and a third of those stall.
    Fault fault = Fault::None;
    if (network_.IsSound() && Below(2) == 0)
        fault =
            OneOf({Fault::Offline, Fault::Refuses, Fault::Garbles, Fault::Stalls, Fault::Stalls, Fault::LosesReplies});
    Note(QString("network fault %1").arg(static_cast<int>(fault)));
    network_.Set(fault);
    Step(0.1);
}

void RandomPlayer::ChangeAds()
{
    using enum Ads::Outcome;
    const auto outcome =
        OneOf({Screen, Screen, Watched, Watched, Watched, ClosedEarly, RewardTwice, ShowFails, LoadFails});
    Note(QString("ad outcome %1").arg(static_cast<int>(outcome)));
    Ads::SetOutcome(outcome);
}

void RandomPlayer::FindWayOut()
{
    Note("find the way out");
    // The fault ends first, which also releases stalled requests, so a panel that waits for a held
    // reply is not what blocks the way.
    network_.Set(Fault::None);
    for (int attempt = 0; attempt < 200 && !Lifecycle::HasQuit(); ++attempt) {
        const std::vector<Control> controls = ReachableControls(Window());
        if (IsMainScreen(controls))
            return;
        if (!controls.empty()) {
            const auto exit = std::ranges::find_if(controls, IsExit);
            // Every eighth attempt takes a random control even if an exit is in reach, since the
            // first exit found may lead round in circles.
            const bool takesExit = exit != controls.end() && attempt % 8 < 7;
            const Control& control = takesExit ? *exit : controls[Below(controls.size())];
            Note("try " + control.path);
            QTest::mouseClick(&Window(), Qt::LeftButton, {}, control.point);
        }
        Step(1);
    }
    EXPECT_TRUE(Lifecycle::HasQuit()) << "There is no way back to the main screen.";
}

void RandomPlayer::CloseGame()
{
    Note("close the game");
    Lifecycle::RequestQuit();
    for (int second = 0; second < 900 && !Lifecycle::HasQuit(); second += 5)
        Step(5);
    // ASSERT leaves the method here, so a game that does not close is not reopened.
    ASSERT_TRUE(Lifecycle::HasQuit()) << "The game does not close.";
    if (Game::Instance->gameStarted)
        Invariants::ExpectSaveSurvivesLoading();
    Reopen();
}

void RandomPlayer::Crash()
{
    Note("end the game at once");
    Reopen();
}

void RandomPlayer::Reopen()
{
    // Without the user id setting the old game is not launched again, and Begin starts another.
    const bool isDeleted = !Settings::HasKey(LoadGame::UserIdSetting);
    Kill();
    Clock::SetUtc(Clock::UtcNow().AddSeconds(OneOf({5.0, Hour, 9 * Hour, 2 * Day})));
    // About a third of the other ends begin anew as well. The rest launch what the last game left,
    // and the network keeps its fault, since on this path only Begin clears it.
    if (isDeleted || Below(3) == 0) {
        Begin();
        return;
    }
    SetUpDevice();
    Launch();
}

void RandomPlayer::Begin()
{
    Note("begin");
    // The interception must be in place before begin_ runs, so that requests made during the start
    // pass through network_ too.
    network_.Attach();
    network_.Set(Fault::None);
    begin_();
    SetUpDevice();
}

void RandomPlayer::SetUpDevice()
{
    network_.Attach();
    Device::OnOpenUrl().Set(&network_, [](const QString&) {});
    Storage::Write(Platform::Root() + "/Pictures/dragon.png",
                   Storage::Read(Storage::AssetPath("pictures/monsters/35.png")).value());
}

} // namespace corvana
