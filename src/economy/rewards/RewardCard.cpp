/*
 * Moves and fades a card by raising one progress field at a time from 0 to 1. Raise does this for
 * both flights and the fade, and emits `changed` at each step so that QML follows. The callbacks
 * let the owner chain the next step.
 */
#include "economy/rewards/RewardCard.h"

#include "economy/rewards/ViewInfoBox.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void RewardCard::SetCardName(const QString& name)
{
    face_.cardName = name;
    emit faceChanged();
}

void RewardCard::FlyToCenter(double seconds, std::function<void()> onArrived)
{
    flight_ = Raise(Arrival, seconds, QEasingCurve::InOutQuad, [this, onArrived] {
        itemPosEnum = ItemPosEnum::Center;
        onArrived();
    });
}

void RewardCard::FlyToEnd(double seconds, std::function<void()> onArrived)
{
    // Ends an arrival that is still under way; its completion would otherwise set the position
    // back to Center.
    flight_.Kill();
    itemPosEnum = ItemPosEnum::End;
    flight_ = Raise(Departure, seconds, QEasingCurve::InOutQuad, std::move(onArrived));
}

void RewardCard::FadeIn(std::function<void()> onShown)
{
    Raise(Alpha, FadeSeconds, QEasingCurve::OutQuad, [this, onShown] {
        // Set only on completion, so a half-visible card does not yet count as interactable.
        interactable_ = true;
        emit changed();
        onShown();
    });
}

void RewardCard::ShowInfo() const
{
    PanelManager::Instance->Open<ViewInfoBox>(Look(), face_.message);
}

// The tween keeps writing to `progress` by reference after this returns, so it must be a field of
// this card, not a local variable.
Tween RewardCard::Raise(double& progress, double seconds, QEasingCurve::Type ease, std::function<void()> onComplete)
{
    const auto apply = [this, &progress](double value) {
        progress = value;
        emit changed();
    };
    return Tween::Start(this, 0, 1, seconds, ease, apply, std::move(onComplete));
}

} // namespace corvana
