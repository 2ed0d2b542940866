/*
 * Counts frame time until the splash may go, then fades it out. The load callback only sets
 * canHide, which lowers the limit that Tick compares with; End then raises onEndSplash.
 */
#include "shell/welcome/ViewSplash.h"

#include "core/numbers/RandomUtils.h"
#include "core/text/Language.h"
#include "core/text/VersionManager.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Tween.h"

namespace corvana {

namespace {
constexpr int TipCount = 15;
constexpr float ShortestSplash = 3;
constexpr float LongestSplash = 6;
constexpr double SplashFade = 0.3;
} // namespace

ViewSplash::ViewSplash()
    : LoadingMessage(
          Language::Load("Loading.message" + QString::number(RandomUtils::GetRandomNumber(1, TipCount + 1)))),
      GameVersionText(Language::Format("Game.Version", VersionManager::Version))
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { canHide = true; });
    frames_ = Clock::EveryFrame(this, [this](float frameTime) { Tick(frameTime); });
}

void ViewSplash::SetActive()
{
    Instance->SplashObject = true;
    emit Instance->changed();
}

void ViewSplash::Tick(float frameTime)
{
    timeStart += frameTime;
    // A save loaded after 1 s ends the wait just past 3 s, one loaded after 4.5 s ends it on the
    // next frame, and one still loading just past 6 s.
    if (timeStart <= (canHide ? ShortestSplash : LongestSplash))
        return;
    // Without this, the next frame would start a second fade and End would run again.
    frames_.Cancel();
    const auto fade = [this](double alpha) {
        alpha_ = alpha;
        emit changed();
    };
    Tween::Start(this, 1, 0, SplashFade, QEasingCurve::InQuad, fade, [this] { End(); });
}

void ViewSplash::End()
{
    // Set before the callback, so that a listener asking HasEnded gets true.
    ended_ = true;
    onEndSplash();
    SplashObject = false;
    emit changed();
}

} // namespace corvana
