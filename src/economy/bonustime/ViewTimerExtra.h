/*
 * Declares the panel that shows how much bonus time is left and passes its state to QML through
 * properties. While full is set, the timer leaves the text and the bar as Init wrote them; once it
 * is cleared, the next tick writes the time left.
 */
#pragma once

#include "kit/widgets/ProgressBarAutoFill.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Explains the bonus time. It opens as full, which hides its two offers: only warp stones buy bonus time.
class ViewTimerExtra : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool full MEMBER full NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER progressBarText NOTIFY changed)
    Q_PROPERTY(corvana::ProgressBar* progress READ Progress CONSTANT)
    Q_PROPERTY(QString rubyCost READ RubyCostText CONSTANT)

public:
    // Six hours: 6 * 3600 = 21600. UpdateTimer writes "/6h" as fixed text, so the two must change
    // together.
    static constexpr int EXTRA_TIME_WINDOW_SECONDS = 21600;
    static constexpr int rubyCost = 10;

    bool full = true;
    QString progressBarText;
    ProgressBarAutoFill progressBar;

    ViewTimerExtra() { OpenedLevel = 2; }

    void Init() override;
    void UpdateTimer();

    Q_INVOKABLE void ShowAd();
    Q_INVOKABLE static void ClickBtnRubby();
    static void Add30Minuts();

private:
    ProgressBar* Progress() { return &progressBar; }
    static QString RubyCostText() { return QString::number(rubyCost); }
    static long long SecondsLeft();
};

} // namespace corvana
