/*
 * Fades a curtain by tweening its alpha over 0.4 s, then runs the caller's callback. After
 * FadeIn() the curtain stays shown, and FadeOut() hides it before its callback runs.
 */
#include "shell/effects/CurtainManager.h"

#include "platform/Tween.h"

namespace corvana {

namespace {

constexpr double CurtainFadeSeconds = 0.4;

// Takes a copy, because a callback usually starts the next fade and so replaces itself.
void RunFadeEnd(Curtain::FadeEnd fadeEnd)
{
    if (fadeEnd)
        fadeEnd();
}

} // namespace

void Curtain::FadeIn(FadeEnd fadeEnd)
{
    onFadeIn = std::move(fadeEnd);
    Fade(0, 1, [this] { RunFadeEnd(onFadeIn); });
}

void Curtain::FadeOut(FadeEnd fadeEnd)
{
    onFadeOut = std::move(fadeEnd);
    // Starts from the current alpha, so a curtain that is only half opaque does not jump to full
    // first.
    Fade(Alpha, 0, [this] {
        Shown = false;
        emit changed();
        RunFadeEnd(onFadeOut);
    });
}

void Curtain::Fade(double from, double to, FadeEnd onComplete)
{
    const auto setAlpha = [this](double alpha) {
        Alpha = alpha;
        emit changed();
    };
    Shown = true;
    setAlpha(from);
    Tween::Start(this, from, to, CurtainFadeSeconds, QEasingCurve::Linear, setAlpha, std::move(onComplete));
}

CurtainManager::CurtainManager()
{
    // The cave screen starts out being covered, ready for the first FadeEnd() to uncover it.
    fade2.FadeIn({});
}

} // namespace corvana
