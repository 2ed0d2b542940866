#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace corvana {

/// A full-screen veil that fades in and out, and swallows clicks while it is shown.
class Curtain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by CurtainManager")
    Q_PROPERTY(bool shown MEMBER Shown NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER Alpha NOTIFY changed)

public:
    using FadeEnd = std::function<void()>;

    bool Shown = false;
    double Alpha = 0;

    void FadeIn(FadeEnd fadeEnd);
    void FadeOut(FadeEnd fadeEnd);

signals:
    void changed();

private:
    void Fade(double from, double to, FadeEnd onComplete);

    FadeEnd onFadeIn;
    FadeEnd onFadeOut;
};

/// Covers the switch between the main screen and the cave screen, with one curtain on each.
/// The callbacks are for services: they must be safe to run 0.4 s later.
class CurtainManager : public QObject, public Service<CurtainManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(corvana::Curtain* mainCurtain READ MainCurtain CONSTANT)
    Q_PROPERTY(corvana::Curtain* caveCurtain READ CaveCurtain CONSTANT)

public:
    CurtainManager();

    /// Covers the main screen.
    void FadeStart(Curtain::FadeEnd fadeEnd = {}) { fade1.FadeIn(std::move(fadeEnd)); }
    /// Uncovers the cave screen.
    void FadeEnd(Curtain::FadeEnd fadeEnd = {}) { fade2.FadeOut(std::move(fadeEnd)); }
    /// Covers the cave screen.
    void ReturnFadeStart(Curtain::FadeEnd fadeEnd = {}) { fade2.FadeIn(std::move(fadeEnd)); }
    /// Uncovers the main screen.
    void ReturnFadeEnd(Curtain::FadeEnd fadeEnd = {}) { fade1.FadeOut(std::move(fadeEnd)); }

    Curtain* MainCurtain() { return &fade1; }
    Curtain* CaveCurtain() { return &fade2; }

private:
    Curtain fade1;
    Curtain fade2;
};

} // namespace corvana
