#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "platform/Clock.h"

#include <QtQml/qqml.h>

namespace corvana {

/// Covers the main screen while the save loads: at least 3 s, and at most 6.
class ViewSplash : public QObject, public Service<ViewSplash> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the scene")
    Q_PROPERTY(bool active MEMBER SplashObject NOTIFY changed)
    Q_PROPERTY(qreal alpha MEMBER alpha_ NOTIFY changed)
    Q_PROPERTY(QString loadingMessage MEMBER LoadingMessage NOTIFY changed)
    Q_PROPERTY(QString gameVersionText MEMBER GameVersionText NOTIFY changed)

public:
    QString LoadingMessage;
    QString GameVersionText;
    /// Raised once, when the splash has faded out.
    Callback<> onEndSplash;

    ViewSplash();

    static void SetActive();
    /// Once it has, a listener of onEndSplash would wait for ever.
    bool HasEnded() const { return ended_; }

signals:
    void changed();

private:
    void Tick(float frameTime);
    void End();

    ClockTimer frames_;
    float timeStart = 0;
    qreal alpha_ = 1;
    bool canHide = false;
    bool SplashObject = false;
    bool ended_ = false;
};

} // namespace corvana
