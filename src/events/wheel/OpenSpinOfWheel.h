/*
 * Declares the panel that joins the wheel, the spin counter and the ads for QML. Several
 * properties are computed from GameData when read, so a change to that state shows only after the
 * changed signal. The spin queries are static because the main screen's button asks them without
 * holding a panel.
 */
#pragma once

#include "events/wheel/WheelOfFortune.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

enum class SpinWheelEnum { Waiting, Spin };

/// The wheel of fortune: one free spin a day and five for ads. It also leads to the lucky train.
class OpenSpinOfWheel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::WheelOfFortune* wheel READ Wheel CONSTANT)
    Q_PROPERTY(bool free READ HasFreeSpin NOTIFY changed)
    Q_PROPERTY(bool canSpin READ HasSpin NOTIFY changed)
    Q_PROPERTY(QString adSpins READ AdSpinsText NOTIFY changed)
    Q_PROPERTY(bool spinning READ IsSpinning NOTIFY changed)
    Q_PROPERTY(bool showAnimation READ ShowsAnimation NOTIFY changed)
    Q_PROPERTY(bool trainUnlocked READ IsTrainUnlocked NOTIFY changed)
    Q_PROPERTY(int trainLevel READ TrainLevel CONSTANT)

public:
    // Also the border between the two kinds of spin: counter values 1 to 5 stand for ad spins, and
    // a sixth is free.
    static constexpr int AdSpins = 5;

    OpenSpinOfWheel();

    // QML gets a pointer to this member through Wheel(), valid only as long as the panel lives.
    WheelOfFortune wheelOfFortune;

    static bool HasFreeSpin();
    static bool HasSpin();
    /// "3/5".
    static QString AdSpinsText();

    // Opening requests an ad only when the next spin would need one.
    void Init() override { LoadAd(); }
    /// A spin that is still running is paid first.
    void Close() override;

    Q_INVOKABLE void PressSpin();
    // Takes effect from the next spin, because the wheel reads the setting once, as a spin starts.
    Q_INVOKABLE void HandleShowAnimation(bool show);
    Q_INVOKABLE void OpenTrain();

private:
    static void LoadAd();
    void ShowAd();
    void AdReward();
    void Spin();
    void HandleResult(int sector);
    static void GenerateReward(int sector);

    WheelOfFortune* Wheel() { return &wheelOfFortune; }
    bool IsSpinning() const { return state_ == SpinWheelEnum::Spin; }
    static bool ShowsAnimation();
    static bool IsTrainUnlocked();
    static int TrainLevel();

    SpinWheelEnum state_ = SpinWheelEnum::Waiting;
};

} // namespace corvana
