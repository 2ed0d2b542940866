#include "events/wheel/WheelOfFortune.h"

#include "core/state/GameData.h"
#include "platform/Random.h"
#include "shell/sound/SoundManager.h"

#include <cmath>

namespace corvana {

namespace {

constexpr double SectorAngle = 360.0 / WheelOfFortune::SectorCount;
constexpr double MaxRotationSpeed = 720;
constexpr double AccelerationTime = 0.5;
constexpr double ConstantSpeedTime = 3;
constexpr double DecelerationTime = 2;
constexpr double AngleAtDeceleration = MaxRotationSpeed * ConstantSpeedTime;
constexpr double TotalRotationDuringDeceleration = MaxRotationSpeed * DecelerationTime / 2;

} // namespace

void WheelOfFortune::SpinWheel()
{
    targetAngle_ = SectorAngle * (Random::Int(0, SectorCount) + 1);
    if (!GameData.SpinWheelSA) {
        OnSpinComplete();
        return;
    }
    SoundManager::Play(SoundManager::SpinWheel);
    TurnTo(MaxRotationSpeed, AccelerationTime, QEasingCurve::InQuad, [this] {
        TurnTo(AngleAtDeceleration, ConstantSpeedTime, QEasingCurve::Linear, [this] {
            const double rest = AngleAtDeceleration + TotalRotationDuringDeceleration + targetAngle_;
            TurnTo(rest, DecelerationTime, QEasingCurve::OutQuad, [this] { OnSpinComplete(); });
        });
    });
}

void WheelOfFortune::Finish()
{
    if (!turn_.IsRunning())
        return;
    turn_.Kill();
    OnSpinComplete();
}

int WheelOfFortune::DeterminePosition() const
{
    // The sectors are numbered clockwise, so a clockwise turn brings them to the pointer from the last one down.
    const int sectorsTurned = static_cast<int>(std::lround(angle_ / SectorAngle)) % SectorCount;
    return (SectorCount - sectorsTurned) % SectorCount;
}

void WheelOfFortune::TurnTo(double angle, double seconds, QEasingCurve::Type ease, std::function<void()> next)
{
    const auto turn = [this](double value) { SetAngle(value); };
    turn_ = Tween::Start(this, angle_, angle, seconds, ease, turn, std::move(next));
}

void WheelOfFortune::SetAngle(double angle)
{
    angle_ = angle;
    emit turned();
}

void WheelOfFortune::OnSpinComplete()
{
    SetAngle(targetAngle_);
    onSpinComplete(DeterminePosition());
}

} // namespace corvana
