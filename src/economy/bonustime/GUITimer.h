#pragma once

#include "base/Service.h"
#include "kit/widgets/ProgressBar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Counts the bonus time down on the main screen, and doubles the money of kills while it runs.
class GUITimer : public QObject, public Service<GUITimer> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(QString timeText MEMBER timeText NOTIFY changed)
    Q_PROPERTY(corvana::ProgressBar* progress READ Progress CONSTANT)

public:
    GUITimer();

    /// Empty while no bonus time runs.
    QString timeText;
    ProgressBar progress;

    /// Starts the bonus time, or lengthens the one that runs.
    static void Extend(long long minutes);

    Q_INVOKABLE static void Plus();
    /// Sets the bonus factor and the countdown; runs every frame.
    void Update();
    /// Hides the countdown when no bonus time is set.
    void CheckAndHandleTimerEnd();
    void UpdateTimer();
    void EndTimer();

signals:
    void changed();

private:
    ProgressBar* Progress() { return &progress; }
    void ShowTime(const QString& text);
};

} // namespace corvana
