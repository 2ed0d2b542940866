/*
 * Draws the result first and then turns the wheel to match, in three tweens that each start from
 * where the last one ended. A full spin, one cut short by Finish and one without animation end
 * alike in OnSpinComplete, which sets the drawn angle and reports the sector read from it.
 */
#include "events/wheel/WheelOfFortune.h"

#include "core/state/GameData.h"
#include "platform/Random.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvana {

namespace {

constexpr std::array<double, WheelOfFortune::SectorCount> sectorAngles{45, 90, 135, 180, 225, 270, 315, 360};
constexpr double HalfSector = sectorAngles.front() / 2;
constexpr double maxRotationSpeed = 720;
constexpr double accelerationTime = 0.5;
constexpr double constantSpeedTime = 3;
constexpr double decelerationTime = 2;
constexpr double AngleAtDeceleration = maxRotationSpeed * constantSpeedTime;
// Together with AngleAtDeceleration this makes 2160 + 720 = 2880 degrees, eight full turns. The
// sum must stay a multiple of 360, or the wheel would jump when it stops.
constexpr double totalRotationDuringDeceleration = maxRotationSpeed * decelerationTime / 2;

} // namespace

void WheelOfFortune::SpinWheel()
{
    // The draw is used as an index, so it must lie between 0 and 7.
    targetAngle = sectorAngles[Random::Int(0, SectorCount)];
    if (!GameData.SpinWheelSA) {
        OnSpinComplete();
        return;
    }
    SoundManager::Play(SoundManager::SpinWheel);
    // The first goal of 720 lies beyond a resting angle, which is at most 360, so the wheel starts
    // forwards.
    TurnTo(maxRotationSpeed, accelerationTime, QEasingCurve::InQuad, [this] {
        TurnTo(AngleAtDeceleration, constantSpeedTime, QEasingCurve::Linear, [this] {
            // For a target of 90 the wheel stops at 2970, which looks the same as 90.
            const double rest = AngleAtDeceleration + totalRotationDuringDeceleration + targetAngle;
            TurnTo(rest, decelerationTime, QEasingCurve::OutQuad, [this] { OnSpinComplete(); });
        });
    });
}

void WheelOfFortune::Finish()
{
    if (!turn_.IsRunning())
        return;
    // Without the kill, the tween would go on turning the wheel after the result has been paid.
    turn_.Kill();
    OnSpinComplete();
}

int WheelOfFortune::DeterminePosition() const
{
    // The sectors are numbered clockwise, so a clockwise turn brings them to the pointer from the last one down.
    const double underPointer = 360 - std::fmod(angle_, 360);
    // The half sector keeps the comparison away from the borders. At 90 degrees, 270 + 22.5 =
    // 292.5 finds 315, which is sector 6.
    const auto sector = std::ranges::lower_bound(sectorAngles, underPointer + HalfSector);
    // At 360 degrees the search runs past the last element and gives 8, which the remainder turns
    // into sector 0.
    return static_cast<int>(sector - sectorAngles.begin()) % SectorCount;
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
    // Drops the full turns, and has to come first because DeterminePosition reads the angle.
    SetAngle(targetAngle);
    onSpinComplete(DeterminePosition());
}

} // namespace corvana
