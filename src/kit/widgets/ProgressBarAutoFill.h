#pragma once

#include "base/Callback.h"
#include "kit/widgets/ProgressBar.h"
#include "platform/Tween.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// A bar that glides to each new fill; the fuller the target, the longer it takes.
class ProgressBarAutoFill : public corvana::ProgressBar {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProgressBar::ProgressBar;

    double fullFillDuration = 2;
    Callback<> OnEndFill;

protected:
    void MoveTo(float target) override;

private:
    Tween glide_;
};

} // namespace corvana
