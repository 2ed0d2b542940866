/*
 * Runs the game frame by frame for the tests. World owns the folder, server, platform, scene and
 * screen, and the gestures find an item through the screen, send Qt events to the window and then
 * step time through Frame. Frame waits for outstanding replies in real time while the game clock
 * stands still, so results do not hang on the speed of the network. Quit and Kill both end by
 * reopening the installation, which leaves the files in place but GameData empty.
 */
#include "support/GameTest.h"

#include "app/Scene.h"
#include "core/monsters/MonstarsManager.h"
#include "economy/rewards/RewardCard.h"
#include "economy/rewards/ViewRewardList.h"
#include "events/fly/FlyManager.h"
#include "events/weaponry/ShowWAPanelFirst.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Elsewhere.h"
#include "platform/Lifecycle.h"
#include "platform/Phrases.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/WebSocket.h"
#include "platform/devices/Ads.h"
#include "platform/devices/Consent.h"
#include "server/LocalServer.h"
#include "shell/panels/MessageBox.h"
#include "shell/welcome/ViewPrivacyPolicy.h"
#include "social/translation/GoogleTranslator.h"
#include "support/Screen.h"
#include "support/VirtualTime.h"

#include <QDeadlineTimer>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace corvana {

namespace {

constexpr double FrameTime = 1.0 / 60;

// Qt's message handler is a plain function without an object, so it reaches the current test's
// LogLines through this pointer. It must be set before the handler is installed.
std::vector<QString>* logLines = nullptr;

// Messages of the game's own category are recorded whatever their level. A warning or worse from
// elsewhere fails the test, except from qt.httpserver, which is printed like debug and info
// messages.
void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category = context.category;
    if (category == "corvana") {
        logLines->push_back(message);
        if (qEnvironmentVariableIsSet("CORVANA_TEST_LOG"))
            std::cout << message << '\n';
    } else if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith("qt.httpserver")) {
        ADD_FAILURE() << message;
    } else {
        std::cout << message << '\n';
    }
}

/// CORVANA_TEST_LANGUAGE=Polish takes every screenshot in that language, to be looked at.
QString ChosenLanguage()
{
    return qEnvironmentVariable("CORVANA_TEST_LANGUAGE");
}

// GoogleTest reports an exception thrown in a test body as a failure and goes on with the next
// test.
[[noreturn]] void Abandon(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves objects passed to deleteLater alive, so
    // their deletion is asked for separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits in real time, without moving the game clock, until HTTP, sockets and Elsewhere have
// nothing pending. The limit is one minute.
void AwaitReplies()
{
    ProcessEvents();
    for (const QDeadlineTimer limit(60'000); Http::Pending() + WebSocket::Pending() + Elsewhere::Pending() > 0;
         ProcessEvents()) {
        if (limit.hasExpired())
            Abandon("A request was never answered.");
        QThread::usleep(200);
    }
}

} // namespace

// The order of the members matters, as they are destroyed from last to first: the screen before
// the scene, the scene before the platform, and the server before the folder that holds its data.
// Being a QObject lets World be the receiver of the handlers added below.
struct GameTest::World : QObject {
    QTemporaryDir folder;
    QString installation = "a";
    VirtualTime time{DateTime::Utc(2030, 3, 4, 15)};
    server::LocalServer server{{.DataFolder = folder.filePath("server"), .Now = &Clock::UtcNow}};
    std::map<QString, std::function<void(HttpExchange&)>> scripts;
    // Kept across restarts and switches, so RequestsTo looks back over the whole test.
    std::vector<HttpRequest> requests;

    std::optional<Platform> platform;
    std::optional<Scene> scene;
    std::optional<Screen> screen;

    // Puts a fresh platform on the current installation's folder and sets up what the tests rely
    // on: fixed region, consent and ad outcomes, failures for missing assets, and the request
    // hook. It runs in the constructor and after each shutdown.
    void OpenInstallation(std::vector<QString>& sounds)
    {
        platform.reset();
        platform.emplace(folder.filePath(installation));
        Device::SetRegionCode("US");
        if (!ChosenLanguage().isEmpty())
            Phrases::SetCurrentLanguage(ChosenLanguage());
        Consent::SetOutcome(Consent::Outcome::Accepted);
        Ads::SetOutcome(Ads::Outcome::Watched);
        Phrases::OnMissing().Add(this, [](const QString& key) { ADD_FAILURE() << "Missing phrase " << key; });
        Pictures::OnMissing().Add(this, [](const QString& name) { ADD_FAILURE() << "Missing picture " << name; });
        Audio::OnMissing().Add(this, [](const QString& name) { ADD_FAILURE() << "Missing sound " << name; });
        Audio::OnPlayed().Add(this, [&sounds](const QString& name, float) { sounds.push_back(name); });
        Http::Intercept([this](HttpExchange& exchange) {
            // Recorded before a script is looked up, so scripted requests count too. A path
            // without a script, or with an empty one, goes on to the server.
            requests.push_back(exchange.Request);
            if (const auto script = scripts[exchange.Request.Path()])
                script(exchange);
        });

        // The addresses come after the reset, which would otherwise wipe them.
        GameData = {};
        const QString host = "://localhost:" + QString::number(server.Port());
        GameData.GameURL = "https" + host + "/";
        GameData.ServerURL = "wss" + host + "/ws/";
        GameData.EventServerURL = "wss" + host + "/ev/";
        GoogleTranslator::ServiceUrl = GameData.GameURL;
    }
};

GameTest::GameTest() : world_(std::make_unique<World>())
{
    // The port is needed by OpenInstallation below, so the server has to listen first.
    if (!world_->server.Listen())
        Abandon(world_->server.Error());
    logLines = &LogLines;
    qInstallMessageHandler(RecordMessage);
    // Seeded once per test; a restart within a test carries on with the same sequence.
    Random::Seed(1);
    world_->OpenInstallation(Sounds);
}

GameTest::~GameTest()
{
    // The picture must be taken before Kill removes the screen. A parameterized test's name
    // contains a slash, which would mean a folder, so "Opens/0" is saved as "failed-Opens-0".
    if (HasFailure() && world_->screen)
        Screenshot("failed-" +
                   QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-'));
    Kill();
    world_.reset();
    ProcessEvents();
    // Removed last, so that warnings during the teardown still reach the test.
    qInstallMessageHandler(nullptr);
}

void GameTest::Launch()
{
    Scene& scene = world_->scene.emplace();
    // The screen is built on the scene's window, so it comes after the scene and Kill removes it
    // first.
    world_->screen.emplace(*scene.Window());
    scene.Start();
    scene.Window()->show();
    scene.Window()->requestActivate();
    Frame(FrameTime);
}

void GameTest::Start()
{
    // Written before the launch so that the game finds the privacy policy already accepted.
    Settings::SetInt(ViewPrivacyPolicy::AcceptedSetting, 1);
    Launch();
    PassGreetings();
}

void GameTest::PassGreetings()
{
    while (!ViewSplash::Instance->HasEnded())
        Frame(0.1);
    while (GameIntro::Instance->IsActive()) {
        GameIntro::Instance->ClickNext();
        Frame(0.35);
    }
    if (auto* promotion = Panel<ShowWAPanelFirst>())
        promotion->Close();
    Settle();
}

// Plays a first game just to produce a save: it changes GameData once the game runs, lets Quit
// write it out and has Start load it. The test thus meets a level that came through saving and
// loading.
void GameTest::StartAt(int level, const std::function<void()>& prepare)
{
    Launch();
    WaitFor([] { return Game::Instance->gameStarted; });
    GameData.Level = level;
    GameData.lastTicketLevel = level;
    GameData.globalSubLevel = MonstarsManager::GetFullMonster(level).ID;
    // Walks the enum by name, so a feature added to it later is unlocked here too.
    const auto features = QMetaEnum::fromType<NewUnlock::UnlockElementEnum>();
    for (int feature = 0; feature < features.keyCount(); ++feature)
        GameData.newUnlocked[features.key(feature)] = true;
    if (GameData.wAData)
        GameData.wAData->Promo = false;
    // Runs after the defaults above, so it can override them.
    if (prepare)
        prepare();
    Quit();
    Start();
}

void GameTest::Quit()
{
    if (!world_->scene)
        return;
    // A test may have asked to quit by itself and gone on playing, and the quit may already be
    // complete.
    if (!Lifecycle::HasQuit())
        Lifecycle::RequestQuit();
    WaitFor(&Lifecycle::HasQuit, 120);
    Kill();
}

void GameTest::Kill()
{
    world_->screen.reset();
    world_->scene.reset();
    // Finishes pending deletions while the old platform still exists.
    ProcessEvents();
    world_->OpenInstallation(Sounds);
}

void GameTest::Restart(double secondsAway)
{
    Quit();
    // The date moves while no game runs, so the next start meets the whole absence at once.
    Clock::SetUtc(Clock::UtcNow().AddSeconds(secondsAway));
    Start();
}

void GameTest::SwitchInstallation(const QString& name)
{
    Quit();
    world_->installation = name;
    // Quit has just reopened the old folder, so the new name needs a second opening.
    world_->OpenInstallation(Sounds);
}

void GameTest::Frame(double seconds)
{
    // Replies already under way are handled before time moves, and those to requests made during
    // the step right after it.
    AwaitReplies();
    if (!FliesCome && FlyManager::Instance)
        FlyManager::Instance->nextFlyReleaseTime = DateTime::MaxValue();
    world_->time.Step(seconds);
    AwaitReplies();
}

void GameTest::Pass(double seconds)
{
    Skip(seconds, FrameTime);
}

void GameTest::Skip(double seconds, double frame)
{
    // Skip(2.5) runs frames of 1, 1 and 0.5 seconds. The small bound keeps a rounding remainder
    // from adding another frame.
    for (double left = seconds; left > 1e-9; left -= frame)
        Frame(std::min(frame, left));
}

void GameTest::JumpClock(double seconds)
{
    Clock::SetUtc(Clock::UtcNow().AddSeconds(seconds));
    Pass(3 * FrameTime);
}

void GameTest::Settle()
{
    const auto isMoving = [](const PanelOpen* panel) {
        return panel->IsShown() && (!panel->IsOpened || panel->IsClosing());
    };
    // At least one frame runs before panels are looked at, so a click can take effect first. With
    // a paused clock the loop ends at once instead of waiting for the panels.
    do
        Frame(FrameTime);
    while (PanelManager::Instance && !Clock::IsPaused() &&
           std::ranges::any_of(PanelManager::Instance->opened, isMoving));
    // The backdrop's fade began a frame after the window's.
    Pass(2 * FrameTime);
}

void GameTest::WaitFor(const std::function<bool()>& condition, double limit)
{
    // The condition is asked first, so one that already holds costs no frame. The default 30 game
    // seconds are about 1800 frames, and their pauses give other threads at least 0.9 real
    // seconds.
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited > limit)
            Abandon("What the test waited for never happened.");
        QThread::usleep(500);
        Frame(FrameTime);
    }
}

void GameTest::WaitForDelivery(const std::function<bool()>& condition, double limit)
{
    const QDeadlineTimer realLimit(60'000);
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited > limit && realLimit.hasExpired())
            Abandon("What the test waited for was never delivered.");
        QThread::usleep(500);
        Frame(FrameTime);
    }
}

// Brings the item into view and makes sure that nothing covers it, so a gesture cannot land on
// something else unnoticed.
QPoint GameTest::Reach(const QString& path)
{
    QQuickItem& item = Find(path);
    GetScreen().Reveal(item);
    if (const QString obstacle = GetScreen().Obstacle(item); !obstacle.isEmpty())
        Abandon("Cannot reach " + path + ": " + obstacle);
    return Screen::Middle(item);
}

void GameTest::Tap(const QString& path)
{
    QTest::mouseClick(&GetScreen().Window(), Qt::LeftButton, {}, Reach(path));
    Frame(FrameTime);
}

void GameTest::Click(const QString& path)
{
    Tap(path);
    Settle();
}

QString GameTest::DismissMessage()
{
    // Read before the button is handled, while the box is still there to be found.
    const QString message = TextOf("MessageBox/message");
    Panel<MessageBox>()->HandleOk();
    Settle();
    return message;
}

void GameTest::OpenFromCenter(const QString& tile)
{
    Click("menuAdventure");
    Click("OpenAdventurerCenter/" + tile);
}

QString GameTest::ClaimRewards()
{
    const auto* display = Panel<ViewRewardList>();
    if (!display)
        throw std::runtime_error("No reward display is open.");
    Settle();
    // The condition itself taps, so the claim button is pressed once per round until the cards are
    // revealed.
    WaitFor([&] {
        Tap("ViewRewardList/claim");
        return !display->IsRevealing();
    });
    // Lets the last card fade in before its texts are read.
    Skip(RewardCard::FadeSeconds + 0.25, 0.25);
    const QString cards = TextOf(Shows("ViewRewardList/summary") ? "ViewRewardList/summary" : "largeCard");
    Click("ViewRewardList/claim");
    return cards;
}

void GameTest::DoubleClick(const QString& path)
{
    // Found once, so the second click lands on the same point even if the first has moved or
    // covered the item.
    const QPoint point = Reach(path);
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(&GetScreen().Window(), Qt::LeftButton, {}, point);
        Frame(FrameTime);
    }
    Settle();
}

void GameTest::Hold(const QString& path, double seconds)
{
    const QPoint point = Reach(path);
    QTest::mousePress(&GetScreen().Window(), Qt::LeftButton, {}, point);
    Pass(seconds);
    QTest::mouseRelease(&GetScreen().Window(), Qt::LeftButton, {}, point);
    Settle();
}

void GameTest::Drag(const QString& path, QPoint by, bool touch)
{
    static QPointingDevice* const finger = QTest::createTouchDevice();
    constexpr int Steps = 8;
    QWindow* window = &GetScreen().Window();
    const QPoint from = Reach(path);
    if (touch)
        QTest::touchEvent(window, finger).press(0, from);
    else
        QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Moves in eight equal steps with a frame after each, so the game sees a path and not a leap.
    // Dragging by 80 goes 10 at a time, and the last step is exactly the release point.
    for (int step = 1; step <= Steps; ++step) {
        if (touch)
            QTest::touchEvent(window, finger).move(0, from + by * step / Steps);
        else
            QTest::mouseMove(window, from + by * step / Steps);
        // Touch moves are delivered with the next drawn frame.
        GetScreen().Draw();
        Frame(FrameTime);
    }
    if (touch)
        QTest::touchEvent(window, finger).release(0, from + by);
    else
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
    Settle();
}

void GameTest::Type(const QString& path, const QString& text)
{
    Tap(path);
    QWindow& window = GetScreen().Window();
    // Selects the old text, which the input then replaces. Empty text has nothing to commit, so
    // Backspace deletes the selection instead.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&window, Qt::Key_Backspace);
    } else {
        QInputMethodEvent input;
        // Committed as an input method would, so letters and emoji without a key on the keyboard
        // work as well.
        input.setCommitString(text);
        QCoreApplication::sendEvent(window.focusObject(), &input);
    }
    Frame(FrameTime);
}

void GameTest::PressKey(Qt::Key key)
{
    QTest::keyClick(&GetScreen().Window(), key);
    Settle();
}

void GameTest::Scroll(const QString& path, int notches)
{
    const QPoint point = Reach(path);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // Qt counts 120 units to a notch, and a negative turn scrolls down.
        QWheelEvent turn(point, point, {}, QPoint(0, notches > 0 ? -120 : 120), {}, {}, Qt::NoScrollPhase, false);
        // A list ignores a notch that comes no later than the one before.
        turn.setTimestamp(QTest::lastMouseTimestamp += 300);
        QCoreApplication::sendEvent(&GetScreen().Window(), &turn);
        Pass(0.3);
        GetScreen().Draw();
    }
}

QQuickItem& GameTest::Find(const QString& path)
{
    QQuickItem* item = GetScreen().Find(path);
    if (!item)
        Abandon("Nothing visible is named " + path);
    return *item;
}

bool GameTest::Shows(const QString& path)
{
    return CountOf(path) > 0;
}

int GameTest::CountOf(const QString& path)
{
    return static_cast<int>(GetScreen().FindAll(path).size());
}

QString GameTest::TextOf(const QString& path)
{
    return Screen::Texts(Find(path)).join(" | ");
}

bool GameTest::ShowsText(const QString& text)
{
    return TextOf("stage").contains(text);
}

void GameTest::Screenshot(QString name)
{
    // Goes from the newest panel backwards and takes the first shown one's class without its
    // namespace: "corvana::ViewPlayer" gives "ViewPlayer". A given name stays as it is.
    for (const PanelOpen* panel : PanelManager::Instance->opened | std::views::reverse) {
        if (name.isEmpty() && panel->IsShown())
            name = QString(panel->metaObject()->className()).section("::", -1);
    }
    const QDir folder(SCREENS_DIR "/" + ChosenLanguage());
    folder.mkpath(".");
    EXPECT_TRUE(GetScreen().Draw().save(folder.filePath(name + ".png"), nullptr, 60)) << name;
}

Screen& GameTest::GetScreen()
{
    if (!world_->screen)
        Abandon("The game is not running.");
    return *world_->screen;
}

server::LocalServer& GameTest::Server()
{
    return world_->server;
}

void GameTest::Script(const QString& path, std::function<void(HttpExchange&)> script)
{
    world_->scripts[path] = std::move(script);
}

void GameTest::Script(const QString& path, int status, const QByteArray& body)
{
    // Status and body are captured by value, as the script runs long after this call and perhaps
    // more than once.
    Script(path, [=](HttpExchange& exchange) { exchange.Answer(HttpReply::Answer(status, body)); });
}

HeldReplies GameTest::HoldReplies(const QString& path)
{
    return {*this, path};
}

std::vector<HttpRequest> GameTest::RequestsTo(const QString& path) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(world_->requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return request.Path() == path; });
    return found;
}

} // namespace corvana
