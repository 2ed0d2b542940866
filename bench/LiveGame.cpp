#include "LiveGame.h"

#include "Meters.h"
#include "Painted.h"
#include "core/state/GameData.h"
#include "economy/rewards/ViewRewardList.h"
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
/// Of skipped time, for something that passes over a button, such as a fly.
constexpr double PatienceSeconds = 20;
constexpr int MostPanelsInTheWay = 10;
constexpr int MostPressesOfAReward = 100;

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

PanelOpen* PanelAround(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* panel = qvariant_cast<PanelOpen*>(item->property("control")))
            return panel;
    }
    return nullptr;
}

/// The newest panel shown after the item's own, which play must have opened: each click of a walk leads into the
/// newest panel, or starts from the main screen.
PanelOpen* OpenedByPlay(const QQuickItem& item)
{
    const std::vector<PanelOpen*>& opened = PanelManager::Instance->opened;
    const PanelOpen* own = PanelAround(&item);
    for (auto panel = opened.rbegin(); panel != opened.rend() && *panel != own; ++panel) {
        if ((*panel)->IsShown() && !(*panel)->IsClosing())
            return *panel;
    }
    return nullptr;
}

ViewRewardList* ShownRewards()
{
    ViewRewardList* display = PanelManager::Instance->Find<ViewRewardList>();
    return display && display->IsShown() && !display->IsClosing() ? display : nullptr;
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
    // A reward closed unclaimed would come back with the next one.
    while (ViewRewardList* display = ShownRewards())
        TakeRewards(*display);
    PanelManager::Instance->CloseOpenedAll();
    Settle();
    if (CameraManager::Instance->ShowsDungeon()) {
        TimeClick("back");
        Settle();
    }
}

QQuickItem& LiveGame::Reach(const QString& path)
{
    int panelsInTheWay = 0;
    for (double waited = 0;; waited += FrameMs / 1000) {
        QQuickItem* item = screen_->Find(path);
        if (item)
            screen_->Reveal(*item);
        const QString obstacle = item ? screen_->Obstacle(*item) : "it is not shown";
        if (obstacle.isEmpty())
            return *item;
        PanelOpen* inTheWay = item ? OpenedByPlay(*item) : nullptr;
        if (!item || waited > PatienceSeconds || panelsInTheWay == MostPanelsInTheWay)
            throw std::runtime_error(("Cannot click " + path + ": " + obstacle).toStdString());

        if (auto* display = qobject_cast<ViewRewardList*>(inTheWay)) {
            TakeRewards(*display);
            ++panelsInTheWay;
        } else if (inTheWay) {
            inTheWay->Close();
            Settle();
            ++panelsInTheWay;
        } else {
            Step(FrameMs / 1000);
        }
    }
}

void LiveGame::TakeRewards(ViewRewardList& display)
{
    const QPointer<ViewRewardList> shown = &display;
    for (int press = 0; shown && shown->IsShown() && !shown->IsClosing(); ++press) {
        QQuickItem* claim = screen_->Find("ViewRewardList/claim");
        const QString obstacle = claim ? screen_->Obstacle(*claim) : "it is not shown";
        if (!obstacle.isEmpty() || press == MostPressesOfAReward)
            throw std::runtime_error(("Cannot take a reward: " + obstacle).toStdString());
        Click(Screen::Middle(*claim));
        Settle();
    }
    Settle();
}

double LiveGame::TimeClick(const QString& path)
{
    QQuickItem& item = Reach(path);
    clickedAt_ = WallMs();
    Click(Screen::Middle(item));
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
