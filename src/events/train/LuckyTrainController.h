#pragma once

#include "base/Callback.h"
#include "kit/ItemLook.h"
#include "kit/RowModel.h"
#include "platform/Clock.h"

#include <deque>

namespace corvana {

/// One prize on the ring.
class LuckyTrainIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by LuckyTrainController")
    Q_PROPERTY(corvana::ItemLook look MEMBER look_ CONSTANT)

public:
    explicit LuckyTrainIcon(ItemLook look) : look_(std::move(look)) {}

signals:
    /// The light has reached this icon.
    void flashed();

private:
    ItemLook look_;
};

/// The lucky train's ring of prizes, and the light that runs around it.
class LuckyTrainController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenLuckyTrain")
    Q_PROPERTY(corvana::RowModel* icons READ Icons CONSTANT)
    Q_PROPERTY(int winner READ Winner NOTIFY changed)
    Q_PROPERTY(bool spinning READ IsSpinning NOTIFY changed)

public:
    static constexpr int IconCount = 16;

    /// Raised with the stop index once the stop has flashed.
    Callback<int> OnSpinCompleted;
    /// The catalogue ID of each icon's prize.
    std::vector<int> Items;

    void GenerateAll();
    void StartSpin();
    /// Ends a running spin at once, a trail's length behind the light.
    void ForceStop();
    /// Like ForceStop, and reports every stop without waiting for its flash.
    void Finish();
    int GetRewardID() const { return Items.at(_finalIndex); }

    bool IsSpinning() const { return frames_.IsActive(); }
    /// Where the last spin stopped; -1 before the first and during any.
    int Winner() const { return IsSpinning() ? -1 : _finalIndex; }

signals:
    void changed();

private:
    void Update(double frameTime);
    void AdvanceToNextIndex();
    void FixStop();
    void HandleSpinCompletion();
    void ReportStop();
    RowModel* Icons() { return &icons_; }

    RowModel icons_;
    ClockTimer frames_;
    int _currentIndex = 0;
    /// -1 until the fast phase is over.
    int _finalIndex = -1;
    int fastStepsLeft_ = 0;
    double fastPhaseEnd_ = 0;
    double ramp_ = 0;
    double untilNextStep_ = 0;
    std::deque<int> flashingStops_;
};

} // namespace corvana
