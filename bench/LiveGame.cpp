#include "LiveGame.h"

#include "Meters.h"
#include "Painted.h"
#include "core/state/GameData.h"
#include "platform/Elsewhere.h"
#include "platform/Graphics.h"
#include "platform/Http.h"
#include "platform/Lifecycle.h"
#include "platform/WebSocket.h"
#include "social/translation/GoogleTranslator.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace corvana::bench {
namespace {

constexpr double FrameMs = 1000.0 / 60;
constexpr double PatienceMs = 5000;

void UseServer(const QString& host)
{
    GameData.GameURL = "https://" + host + "/";
    GameData.ServerURL = "wss://" + host + "/ws/";
    GameData.EventServerURL = "wss://" + host + "/ev/";
    GoogleTranslator::ServiceUrl = GameData.GameURL;
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool IsAnythingMoving()
{
    const auto isMoving = [](const PanelOpen* panel) {
        return panel->IsShown() && (!panel->IsOpened || panel->IsClosing());
    };
    CurtainManager& curtains = *CurtainManager::Instance;
    const Curtain* curtain = CameraManager::Instance->ShowsDungeon() ? curtains.CaveCurtain() : curtains.MainCurtain();
    return curtain->Shown || std::ranges::any_of(PanelManager::Instance->opened, isMoving);
}

} // namespace

LiveGame::LiveGame(Time time)
{
    UseServer(qEnvironmentVariable(HostVariable));
    Graphics::ChooseRenderer();
    auto window = std::make_unique<MainWindow>();
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(), [] { Report("first_frame_at", WallMs()); },
        Qt::SingleShotConnection);
    window->ShowSplash();

    Lifecycle::Watch(window.get());
    if (time == Time::Real)
        Clock::Start();
    else
        time_.emplace(Clock::UtcNow());
    scene_.emplace(std::move(window));
    if (time == Time::Skipped)
        screen_.emplace(Window());
    scene_->Start();
}

LiveGame::~LiveGame()
{
    screen_.reset();
    scene_.reset();
    Clock::Stop();
}

void LiveGame::Click(QPoint point) const
{
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Window(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&Window(), &release);
}

void LiveGame::Run(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void LiveGame::Step(double seconds)
{
    time_->Step(seconds);
    ProcessEvents();
}

void LiveGame::Draw() const
{
    // Straight to the window, since the Screen holds back these events.
    QEvent frame(QEvent::UpdateRequest);
    static_cast<QObject&>(Window()).event(&frame);
}

void LiveGame::Settle()
{
    do {
        for (ProcessEvents(); Http::Pending() + WebSocket::Pending() + Elsewhere::Pending() > 0; ProcessEvents())
            QThread::usleep(200);
        Step(0.6);
    } while (Http::Pending() + Elsewhere::Pending() > 0 || IsAnythingMoving());
}

void LiveGame::PassSplash()
{
    Draw();
    while (!ViewSplash::Instance->HasEnded())
        Settle();
    ClosePanels();
    Draw();
}

void LiveGame::ClosePanels()
{
    Settle();
    PanelManager::Instance->CloseOpenedAll();
    Settle();
    if (CameraManager::Instance->ShowsDungeon()) {
        TimeClick("back");
        Settle();
    }
}

double LiveGame::TimeClick(const QString& path)
{
    QQuickItem* item = screen_->Find(path);
    if (item)
        screen_->Reveal(*item);
    if (const QString obstacle = item ? screen_->Obstacle(*item) : "it is not shown"; !obstacle.isEmpty())
        throw std::runtime_error(("Cannot click " + path + ": " + obstacle).toStdString());

    clickedAt_ = WallMs();
    Click(Screen::Middle(*item));
    Step(steppedSinceClick_ = FrameMs / 1000);
    Draw();
    return WallMs() - clickedAt_;
}

double LiveGame::TimeUntilPainted()
{
    double frameStart = clickedAt_;
    for (double frameEnd = WallMs();; frameEnd = WallMs()) {
        const QStringList unpainted = UnpaintedInSight(Window());
        if (unpainted.isEmpty())
            return frameEnd - clickedAt_;
        if (frameEnd - clickedAt_ > PatienceMs)
            throw std::runtime_error(("Still not painted: " + unpainted.join(", ")).toStdString());

        // A frame starts no sooner than the screen's next one, and the skipped time keeps up with the real.
        while (WallMs() < frameStart + FrameMs) {
            ProcessEvents();
            QThread::usleep(200);
        }
        frameStart = WallMs();
        const double behind = (frameStart - clickedAt_) / 1000 - steppedSinceClick_;
        steppedSinceClick_ += behind;
        Step(behind);
        Draw();
    }
}

} // namespace corvana::bench
