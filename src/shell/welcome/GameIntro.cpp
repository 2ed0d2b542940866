#include "shell/welcome/GameIntro.h"

#include "shell/sound/SoundManager.h"

namespace corvana {

void GameIntro::Show()
{
    ShowCard(0);
}

void GameIntro::ClickNext()
{
    const bool tooSoon = !IsTyped() && Clock::Time() - shownAt_ < 1;
    if (!IsActive() || fade_.IsRunning() || tooSoon)
        return;
    const auto fade = [this](double alpha) {
        alpha_ = alpha;
        emit changed();
    };
    fade_ = Tween::Start(this, 1, 0, 0.3, QEasingCurve::OutQuad, fade, [this] {
        ShowCard(card_ + 1);
        if (IsActive())
            SoundManager::Play(SoundManager::TapNotification);
    });
}

void GameIntro::ShowCard(int card)
{
    card_ = card;
    shownAt_ = Clock::Time();
    alpha_ = 1;
    emit changed();
}

} // namespace corvana
