/*
 * Flies a point along straight lines between random places on the canvas, each with a buzz, and
 * finally back to StartPosition. StartFlying sets off a loop: FlyToNextPoint calls MoveTo, the
 * arrival adds the flight's seconds to elapsedTime, and a delay leads to FlyToNextPoint again.
 * Once elapsedTime reaches FlightDuration, the loop ends in ReturnToStart, whose arrival raises
 * OnFlyMovementComplete.
 */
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

constexpr QRectF canvasRect{50, 60, 440, 600};
/// In kilometres an hour, on a screen that is ten metres high.
constexpr double flySpeed = 2;
// 2 km/h is about 0.556 m/s, which at 96 units to the metre makes some 53.3 units a second.
constexpr double UnitsPerSecond = flySpeed * 1000 / 3600 * 96;
constexpr double FlightDuration = 20;
constexpr double PauseDuration = 1;
constexpr double ReturnDuration = 1;

struct FlySound {
    double Seconds;
    const char* Name;
};

constexpr FlySound flyFounds[] = {{1.494, "Fly1"}, {4.321, "Fly2"}, {2.23, "Fly3"},  {1.448, "Fly4"},
                                  {2.184, "Fly5"}, {1.425, "Fly6"}, {2.069, "Fly7"}, {2.295, "Fly8"}};

// Plays the sound of the nearest length: 2 seconds gives Fly7 at 2.069, and 20 seconds gives Fly2,
// the longest.
void BuzzFor(double seconds)
{
    const auto misfit = [seconds](const FlySound& sound) { return std::abs(sound.Seconds - seconds); };
    SoundManager::Play(std::ranges::min(flyFounds, {}, misfit).Name);
}

} // namespace

void FlyMovement::StartFlying()
{
    if (isFlying)
        return;
    // isFlying is already false during a return, so this also ends one that is still under way.
    StopFlying();
    isFlying = true;
    FlyToNextPoint();
}

void FlyMovement::StopFlying()
{
    isFlying = false;
    elapsedTime = 0;
    KillActiveTweens();
}

void FlyMovement::ReturnToStart()
{
    StopFlying();
    MoveTo(StartPosition, ReturnDuration, [this] { OnAnimationComplete(); });
}

void FlyMovement::FlyToNextPoint()
{
    // elapsedTime leaves out the pauses and is tested only between flights, so the last flight can
    // run past the limit.
    if (elapsedTime >= FlightDuration) {
        BuzzFor(FlightDuration);
        ReturnToStart();
        return;
    }
    const QPointF target = GetRandomPositionWithinCanvas();
    const double seconds = QLineF(position_, target).length() / UnitsPerSecond;
    BuzzFor(seconds);
    if (GameData.GSVibrator)
        Device::Vibrate();
    MoveTo(target, seconds, [this, seconds] {
        elapsedTime += seconds;
        landingDelayTween = Clock::After(this, PauseDuration, [this] { FlyToNextPoint(); });
    });
}

void FlyMovement::MoveTo(QPointF target, double seconds, std::function<void()> onArrival)
{
    // Fixed before the move starts, because position_ changes with every step of it.
    const QLineF path(position_, target);
    const auto move = [this, path](double progress) {
        const bool arrived = progress >= 1;
        position_ = arrived ? path.p2() : path.pointAt(progress);
        // QLineF counts counter-clockwise from the right: a path to the right has angle 0 and
        // gives 90, one straight up has 90 and gives 0.
        lastAngle = arrived ? 0 : 90 - path.angle();
        emit moved();
    };
    movementTween = Tween::Start(this, 0, 1, seconds, QEasingCurve::Linear, move, std::move(onArrival));
}

void FlyMovement::KillActiveTweens()
{
    movementTween.Kill();
    landingDelayTween.Cancel();
}

void FlyMovement::OnAnimationComplete()
{
    OnFlyMovementComplete();
}

QPointF FlyMovement::GetRandomPositionWithinCanvas()
{
    return {Random::Between(canvasRect.left(), canvasRect.right()),
            Random::Between(canvasRect.top(), canvasRect.bottom())};
}

} // namespace corvana
