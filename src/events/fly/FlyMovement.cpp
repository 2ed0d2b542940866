#include "events/fly/FlyMovement.h"

#include "core/state/GameData.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "shell/sound/SoundManager.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace corvana {

namespace {

constexpr QRectF CanvasRect{50, 60, 440, 600};
/// Two kilometres an hour, on a screen that is ten metres high.
constexpr double FlySpeed = 2 * 1000.0 / 3600 * 96;
constexpr double FlightDuration = 20;
constexpr double PauseDuration = 1;
constexpr double ReturnDuration = 1;

struct FlySound {
    double Seconds;
    const char* Name;
};

constexpr FlySound FlySounds[] = {{1.494, "Fly1"}, {4.321, "Fly2"}, {2.23, "Fly3"},  {1.448, "Fly4"},
                                  {2.184, "Fly5"}, {1.425, "Fly6"}, {2.069, "Fly7"}, {2.295, "Fly8"}};

void BuzzFor(double seconds)
{
    const auto misfit = [seconds](const FlySound& sound) { return std::abs(sound.Seconds - seconds); };
    SoundManager::Play(std::ranges::min(FlySounds, {}, misfit).Name);
}

} // namespace

void FlyMovement::StartFlying()
{
    if (isFlying_)
        return;
    StopFlying();
    isFlying_ = true;
    FlyToNextPoint();
}

void FlyMovement::StopFlying()
{
    isFlying_ = false;
    elapsedTime_ = 0;
    KillActiveTweens();
}

void FlyMovement::ReturnToStart()
{
    StopFlying();
    MoveTo(StartPosition, ReturnDuration, [this] { OnAnimationComplete(); });
}

void FlyMovement::FlyToNextPoint()
{
    if (elapsedTime_ >= FlightDuration) {
        BuzzFor(FlightDuration);
        ReturnToStart();
        return;
    }
    const QPointF target = GetRandomPositionWithinCanvas();
    const double seconds = QLineF(position_, target).length() / FlySpeed;
    BuzzFor(seconds);
    if (GameData.GSVibrator)
        Device::Vibrate();
    MoveTo(target, seconds, [this, seconds] {
        elapsedTime_ += seconds;
        landingDelay_ = Clock::After(this, PauseDuration, [this] { FlyToNextPoint(); });
    });
}

void FlyMovement::MoveTo(QPointF target, double seconds, std::function<void()> onArrival)
{
    const QLineF path(position_, target);
    const auto move = [this, path](double progress) {
        const bool arrived = progress >= 1;
        position_ = arrived ? path.p2() : path.pointAt(progress);
        heading_ = arrived ? 0 : 90 - path.angle();
        emit moved();
    };
    movement_ = Tween::Start(this, 0, 1, seconds, QEasingCurve::Linear, move, std::move(onArrival));
}

void FlyMovement::KillActiveTweens()
{
    movement_.Kill();
    landingDelay_.Cancel();
}

void FlyMovement::OnAnimationComplete()
{
    OnFlyMovementComplete();
}

QPointF FlyMovement::GetRandomPositionWithinCanvas()
{
    return {Random::Between(CanvasRect.left(), CanvasRect.right()),
            Random::Between(CanvasRect.top(), CanvasRect.bottom())};
}

} // namespace corvana
