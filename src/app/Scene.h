#pragma once

#include "shell/panels/CameraManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/welcome/GameIntro.h"
#include "shell/welcome/ViewSplash.h"

#include <QObject>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace corvana {

/// One run of the game: every service in the order of its creation, and the window that shows them.
class Scene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by main()")
    Q_PROPERTY(corvana::CameraManager* camera READ(Find<CameraManager>) CONSTANT)
    Q_PROPERTY(corvana::PanelManager* panels READ(Find<PanelManager>) CONSTANT)
    Q_PROPERTY(corvana::GameIntro* intro READ(Find<GameIntro>) CONSTANT)
    Q_PROPERTY(corvana::ViewSplash* splash READ(Find<ViewSplash>) CONSTANT)

public:
    Scene();
    ~Scene() override;

    /// Runs the start-up, now that every service and the window exist.
    void Start();

    QQuickWindow* Window() const;
    Q_INVOKABLE static void SetScale(qreal scale);

private:
    template <class T>
    static T* Find()
    {
        return T::Instance;
    }

    struct Services;
    std::unique_ptr<Services> services_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
};

} // namespace corvana
