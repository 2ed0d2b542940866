/*
 * Carries a panel through its life: set-up, view, opening animation, closing animation, and then
 * destruction or hiding. Open and Close drive openness_ between 0 and 1. shown_ holds from the
 * start of opening to the end of closing, IsOpened begins only once the opening animation is
 * complete, and isClosing_ marks the way out. CompleteClose ends the cycle and hands the keyboard
 * to the panel below.
 */
#include "shell/panels/PanelOpen.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "kit/paint/CachedItem.h"
#include "shell/panels/HelpView.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

namespace corvana {

namespace {

/// Delegates are nobody's QObject children, so findChild would miss them.
const QQuickItem* FindVisibleItem(const QQuickItem* item, const QString& objectName)
{
    if (item->objectName() == objectName)
        return item;
    // Searches depth first and skips hidden children with all they contain, so the first visible
    // match wins.
    for (const QQuickItem* child : item->childItems()) {
        if (const QQuickItem* found = child->isVisible() ? FindVisibleItem(child, objectName) : nullptr)
            return found;
    }
    return nullptr;
}

float AnimationSeconds(const PanelOpen& panel)
{
    return panel.effectType == PanelOpen::EffectType::Scale ? panel.ScaleDuration : panel.MoveDuration;
}

} // namespace

void PanelOpen::Open()
{
    // A destroyed panel lives on until its deferred deletion and must not come back in that time.
    if (destroyed_) {
        Log::Warning("Obiekt nie jest aktywny, nie można otworzyć.");
        return;
    }
    // Comes before the view is created, so that new bindings read what the set-up has prepared.
    Init();
    if (view_)
        PanelManager::Instance->MoveToCurrentCanvas(this);
    else
        PanelManager::Instance->CreateView(this);
    // A kept panel may be reopened while it is closing. The flag has to be cleared before
    // OnBeforeOpen, since the check further down takes it to mean that the hook closed the panel.
    isClosing_ = false;
    PanelManager::Instance->ReopenPlace();
    // Close refuses a panel that is not shown, so this must come before OnBeforeOpen for the hook
    // to be able to close it.
    SetShown(true);
    TakeKeyboard();
    OnBeforeOpen();
    GameData.IsPanelOpened = true;
    PanelManager::Instance->List(this);
    // Set-up may have found nothing to show, and closed the panel again.
    if (isClosing_)
        return;
    CachedItem::HurryFor(AnimationSeconds(*this));
    // IsOpened turns true only at the end, which is why CloseOpenedAll passes over a panel that is
    // still coming in.
    Animate(0, 1, effectType == EffectType::Scale ? QEasingCurve::InQuad : QEasingCurve::OutQuad, [this] {
        OnOpen();
        IsOpened = true;
        emit stageChanged();
    });
}

void PanelOpen::Close()
{
    if (isClosing_)
        return;
    if (!shown_) {
        Log::Warning("Obiekt nie jest aktywny, nie można zamknąć.");
        return;
    }
    isClosing_ = true;
    emit stageChanged();
    OnBeforClose();
    if (!CloseSound.isEmpty())
        SoundManager::Play(CloseSound);
    // Starts from the present openness: a panel closed at 0.4 of its opening runs from 0.4 to 0
    // and does not jump to 1 first.
    Animate(openness_, 0, QEasingCurve::InQuad, [this] { CompleteClose(); });
}

void PanelOpen::HandleClose()
{
    SoundManager::Play(SoundManager::Click);
    Close();
}

void PanelOpen::HandleCloseButton()
{
    // Only the last panel shown gives its place back to the screen beneath, whose buttons would take a hurried second
    // tap for one of their own. Over another panel that tap is the lower panel's, which most often has its own close
    // button there.
    const auto& opened = PanelManager::Instance->opened;
    const bool last = std::ranges::none_of(
        opened, [this](const PanelOpen* other) { return other != this && other->IsShown() && !other->IsClosing(); });
    const QQuickItem* view = View();
    const QQuickItem* button = view ? FindVisibleItem(view, "close") : nullptr;
    // Measured before closing starts, while the button is still where it was tapped.
    const QRectF place = button ? button->mapRectToScene(button->boundingRect()) : QRectF();
    HandleClose();
    if (last && isClosing_ && !place.isEmpty()) {
        const double doubleTap = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
        // With an animation of 0.2 s and a double-click interval of 400 ms, the place stays shut
        // for 0.6 s.
        PanelManager::Instance->ShutPlace(place, AnimationSeconds(*this) + doubleTap);
    }
}

void PanelOpen::ShowHelp()
{
    SoundManager::Play(SoundManager::Click);
    HelpView::Show(HelpKey);
}

QPointF PanelOpen::PointOf(const QString& objectName) const
{
    const QQuickItem* view = View();
    if (!view)
        return {};
    const QQuickItem* item = FindVisibleItem(view, objectName);
    // An unknown or hidden name falls back to the middle of the whole view; without a view the
    // result is the point (0, 0).
    if (!item)
        item = view;
    return item->mapToScene(item->boundingRect().center());
}

void PanelOpen::Animate(double from, double to, QEasingCurve::Type ease, std::function<void()> onComplete)
{
    // Two running animations would both write openness_, so the previous one has to end first.
    animation_.Kill();
    const auto move = [this](double openness) {
        openness_ = openness;
        emit moved();
    };
    animation_ = Tween::Start(this, from, to, AnimationSeconds(*this), ease, move, std::move(onComplete));
}

QQuickItem* PanelOpen::View() const
{
    return qobject_cast<QQuickItem*>(view_.data());
}

// The backdrop only stops the mouse: Enter would still reach a field of the panel below.
void PanelOpen::TakeKeyboard()
{
    if (QQuickItem* view = View())
        view->forceActiveFocus();
}

void PanelOpen::SetShown(bool shown)
{
    // Stored before the signal, so that listeners asking IsShown get the new state.
    shown_ = shown;
    if (view_)
        view_->setProperty("visible", shown);
    emit stageChanged();
}

void PanelOpen::CompleteClose()
{
    auto& manager = *PanelManager::Instance;
    isClosing_ = false;
    IsOpened = false;
    // Asked before the panel is hidden, because a hidden item loses the active focus.
    const bool hadKeyboard = View() && View()->hasActiveFocus();
    SetShown(false);
    // This panel no longer counts as shown, so TopShown finds the one beneath. That one gets the
    // keyboard only if this panel had it.
    if (PanelOpen* below = manager.TopShown(); below && hadKeyboard)
        below->TakeKeyboard();
    // Leaves the list before OnClose, so that the hook does not find this panel among the opened
    // ones.
    if (!ICannotDestroy)
        std::erase(manager.opened, this);
    OnClose();
    // Set after OnClose, which may itself have opened another panel.
    GameData.IsPanelOpened = manager.IsAnyShown();
    if (!ICannotDestroy)
        manager.Destroy(this);
}

} // namespace corvana
