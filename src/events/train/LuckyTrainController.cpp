#include "events/train/LuckyTrainController.h"

#include "events/train/TrainPrizes.h"
#include "platform/Random.h"

namespace corvana {

namespace {

constexpr double BaseSpinDuration = 0.1;
constexpr double MaxSpinTime = 5;
constexpr int MinSpins = 10;
constexpr int MaxSpins = 15;
constexpr int TrailLength = 3;
constexpr double HighlightDuration = 0.5;

} // namespace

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
    finalIndex_ = -1;
    fastStepsLeft_ = Random::Int(MinSpins, MaxSpins + 1);
    fastPhaseEnd_ = Clock::Time() + MaxSpinTime;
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
    if (finalIndex_ < 0 && (fastStepsLeft_-- == 0 || Clock::Time() >= fastPhaseEnd_))
        FixStop();
    if (currentIndex_ == finalIndex_) {
        HandleSpinCompletion();
        return;
    }
    if (finalIndex_ >= 0)
        ramp_ = std::min(1.0, ramp_ + frameTime);
    untilNextStep_ = BaseSpinDuration * (1 + 3 * ramp_);
    AdvanceToNextIndex();
}

void LuckyTrainController::AdvanceToNextIndex()
{
    currentIndex_ = (currentIndex_ + 1) % IconCount;
    emit icons_.At<LuckyTrainIcon>(currentIndex_)->flashed();
    emit changed();
}

void LuckyTrainController::FixStop()
{
    finalIndex_ = (currentIndex_ + IconCount - TrailLength) % IconCount;
}

void LuckyTrainController::HandleSpinCompletion()
{
    frames_.Cancel();
    flashingStops_.push_back(finalIndex_);
    Clock::After(this, HighlightDuration, [this] { ReportStop(); });
    emit changed();
}

void LuckyTrainController::ReportStop()
{
    if (flashingStops_.empty())
        return;
    const int index = flashingStops_.front();
    flashingStops_.pop_front();
    OnSpinCompleted(index);
}

} // namespace corvana
