/*
 * Runs a light around a ring of prizes and reports where it stops. StartSpin calls Update every
 * frame; after a fast phase FixStop chooses the stop, and the light slows down until it gets
 * there. HandleSpinCompletion then queues the stop, and ReportStop passes it on after the flash.
 */
#include "events/train/LuckyTrainController.h"

#include "events/train/TrainPrizes.h"
#include "platform/Random.h"

namespace corvana {

namespace {

constexpr double baseSpinDuration = 0.1;
constexpr double maxSpinTime = 5;
constexpr int minSpins = 10;
constexpr int maxSpins = 15;
constexpr int trailLength = 3;
constexpr double highlightDuration = 0.5;

} // namespace

// Items and icons_ are filled in step, so one index serves both.
void LuckyTrainController::GenerateAll()
{
    Items.clear();
    icons_.Clear();
    for (int index = 0; index < IconCount; ++index) {
        Items.push_back(TrainPrizes::Generate());
        icons_.Append(new LuckyTrainIcon(TrainPrizes::Look(Items.back())));
    }
}

void LuckyTrainController::StartSpin()
{
    if (IsSpinning())
        return;
    // The light may still stand on the last stop, and without this reset the first Update would
    // end the spin at once.
    _finalIndex = -1;
    fastStepsLeft_ = Random::Int(minSpins, maxSpins + 1);
    fastPhaseEnd_ = Clock::Time() + maxSpinTime;
    ramp_ = 0;
    untilNextStep_ = 0;
    frames_ = Clock::EveryFrame(this, [this](float frameTime) { Update(frameTime); });
    Update(0);
}

void LuckyTrainController::ForceStop()
{
    if (!IsSpinning())
        return;
    FixStop();
    HandleSpinCompletion();
}

void LuckyTrainController::Finish()
{
    ForceStop();
    while (!flashingStops_.empty())
        ReportStop();
}

void LuckyTrainController::Update(double frameTime)
{
    untilNextStep_ -= frameTime;
    if (untilNextStep_ > 0)
        return;
    if (_finalIndex < 0 && (fastStepsLeft_-- == 0 || Clock::Time() >= fastPhaseEnd_))
        FixStop();
    if (_currentIndex == _finalIndex) {
        HandleSpinCompletion();
        return;
    }
    if (_finalIndex >= 0)
        ramp_ = std::min(1.0, ramp_ + frameTime);
    // As ramp_ goes from 0 to 1, a step grows from 0.1 to at most 0.4 seconds.
    untilNextStep_ = baseSpinDuration * (1 + 3 * ramp_);
    AdvanceToNextIndex();
}

void LuckyTrainController::AdvanceToNextIndex()
{
    _currentIndex = (_currentIndex + 1) % IconCount;
    emit icons_.At<LuckyTrainIcon>(_currentIndex)->flashed();
    emit changed();
}

// Puts the stop three places behind the light: from 5 it is 2, which a running light reaches after
// 13 more steps.
void LuckyTrainController::FixStop()
{
    _finalIndex = (_currentIndex + IconCount - trailLength) % IconCount;
}

void LuckyTrainController::HandleSpinCompletion()
{
    frames_.Cancel();
    flashingStops_.push_back(_finalIndex);
    Clock::After(this, highlightDuration, [this] { ReportStop(); });
    emit changed();
}

void LuckyTrainController::ReportStop()
{
    // Finish may have emptied the queue before the timer fires.
    if (flashingStops_.empty())
        return;
    const int index = flashingStops_.front();
    flashingStops_.pop_front();
    OnSpinCompleted(index);
}

} // namespace corvana
