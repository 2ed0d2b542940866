/*
 * Turns the end time in GameData.CurrenTime into a text and a bar, four times a second, and
 * handles the two ways to add 30 minutes, an ad and rubies. Both end in Add30Minuts, which hands
 * the extension to GUITimer.
 */
#include "economy/bonustime/ViewTimerExtra.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/bonustime/GUITimer.h"
#include "economy/shortage/ViewNotEnough.h"
#include "platform/Clock.h"
#include "shell/ads/AdManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewTimerExtra::Init()
{
    progressBarText = Language::Load("BonusTime.FullTime");
    progressBar.SetProgress(1, 1);
    Clock::Every(this, 0.25, [this] { UpdateTimer(); });
}

void ViewTimerExtra::UpdateTimer()
{
    if (full)
        return;
    progressBarText = Timer::FormatTime(SecondsLeft()) + "/6h";
    progressBar.SetProgress(SecondsLeft(), EXTRA_TIME_WINDOW_SECONDS);
    emit changed();
}

void ViewTimerExtra::ShowAd()
{
    if (SecondsLeft() < EXTRA_TIME_WINDOW_SECONDS)
        AdManager::Instance->Watch(this, &Add30Minuts);
}

void ViewTimerExtra::ClickBtnRubby()
{
    // The check comes first and leaves before any time is added, so the spending at the end can
    // count on enough rubies.
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, rubyCost))
        return;
    Add30Minuts();
    SoundManager::Play(SoundManager::Click);
    CurrencyManager::Instance->SpendRubies(rubyCost);
}

void ViewTimerExtra::Add30Minuts()
{
    GUITimer::Extend(30);
}

long long ViewTimerExtra::SecondsLeft()
{
    // An end time in the past counts as 0, so the text and the bar get no negative value.
    return std::max(0LL, (GameData.CurrenTime - Clock::UtcNow()).WholeSeconds());
}

} // namespace corvana
