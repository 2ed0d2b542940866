/*
 * Steps through the intro by card_: -1 before Show, 0 to 3 while a card is up, 4 when all are
 * done. Click completes a text that is still typing or starts a fade, and the end of the fade
 * calls ShowNext, which moves card_ on and starts the next text.
 */
#include "shell/welcome/GameIntro.h"

#include "platform/devices/Consent.h"
#include "shell/sound/SoundManager.h"
#include "shell/welcome/ViewSplash.h"

namespace corvana {

GameIntro::GameIntro()
{
    Consent::OnFormChanged().Add(this, [this] { emit changed(); });
}

bool GameIntro::IsBehindConsent()
{
    return Consent::IsFormShown();
}

Task<> GameIntro::Show()
{
    card_ = 0;
    emit changed();
    co_await Clock::Until([] { return ViewSplash::Instance->HasEnded() && !IsBehindConsent(); });
    // If card_ moved on during the wait, ShowNext has already started the right text.
    if (card_ == 0)
        StartText();
}

void GameIntro::Click()
{
    if (typewriterEffect->IsTyping())
        typewriterEffect->StopTyping();
    else if (!typewriterEffect->Text().isEmpty())
        ClickNext();
}

void GameIntro::ClickNext()
{
    // The last card shows its whole text at once, so a tap 0.6 s after it appears is dropped, and
    // one after 1.2 s counts.
    const bool tooSoon = IsLastCard() && Clock::Time() - shownAt_ < 1;
    if (!IsActive() || fade_.IsRunning() || tooSoon)
        return;
    const auto fade = [this](double alpha) {
        alpha_ = alpha;
        emit changed();
    };
    fade_ = Tween::Start(this, 1, 0, 0.3, QEasingCurve::OutQuad, fade, [this] { ShowNext(); });
}

void GameIntro::ShowNext()
{
    ++card_;
    shownAt_ = Clock::Time();
    alpha_ = 1;
    emit changed();
    if (!IsActive())
        return;
    StartText();
    SoundManager::Play(SoundManager::TapNotification);
}

void GameIntro::StartText()
{
    typewriterEffect->fullText = "Intro.Text" + QString::number(card_);
    typewriterEffect->typingSpeed = 0.025;
    typewriterEffect->StartTypingEffect();
    if (IsLastCard())
        typewriterEffect->StopTyping();
}

} // namespace corvana
