#pragma once

#include "base/Callback.h"
#include "platform/Tween.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;

namespace corvana {

/// The base of every pop-up panel. A panel `Foo` is drawn by FooTemplate.qml and made by the PanelManager.
class PanelOpen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(qreal windowScale READ WindowScale NOTIFY moved)
    Q_PROPERTY(qreal windowOffset READ WindowOffset NOTIFY moved)
    Q_PROPERTY(bool backdropShown READ IsBackdropShown NOTIFY stageChanged)
    Q_PROPERTY(bool closing READ IsClosing NOTIFY stageChanged)
    Q_PROPERTY(bool atRest READ IsAtRest NOTIFY stageChanged)
    Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY changed)

public:
    enum class EffectType { Scale, RightToLeft };

    /// Lets other code find the panel in the list of open ones.
    int ID = 0;
    EffectType effectType = EffectType::Scale;
    /// Level 2 marks the dialogs that make way when the shortage dialog leads to the shop.
    int OpenedLevel = 1;
    float ScaleDuration = 0.3f;
    float MoveDuration = 0.5f;
    /// A kept panel is hidden when it closes, and can be shown again.
    bool ICannotDestroy = false;
    /// From the end of the opening animation to the end of the closing one.
    bool IsOpened = false;
    /// The phrase behind the help button; without one the panel has no such button.
    QString HelpKey;
    /// Played when the panel begins to close, whatever closes it.
    QString CloseSound;

    Callback<> OnBeforeOpen;
    Callback<> OnOpen;
    Callback<> OnBeforClose;
    Callback<> OnClose;

    /// Runs at the start of every Open.
    virtual void Init() {}
    virtual void Open();
    Q_INVOKABLE virtual void Close();
    /// Runs once, just before the panel is destroyed, while every service still exists.
    virtual void TearDown() { StopAllTweenEffects(); }

    /// The close button: "Click", then Close.
    Q_INVOKABLE virtual void HandleClose();
    /// The frame's close button: HandleClose. When no other panel is shown, its place stays shut until a second tap
    /// there would no longer be the second half of a double tap, so that it never reaches the screen beneath.
    Q_INVOKABLE void HandleCloseButton();
    /// The help button: "Click", then the text of HelpKey.
    Q_INVOKABLE virtual void ShowHelp();

    void StopAllTweenEffects() { animation_.Kill(); }

    /// From the start of the opening animation to the end of the closing one.
    bool IsShown() const { return shown_; }
    bool IsClosing() const { return isClosing_; }
    /// Whether the opening animation is over and the panel has not begun to close.
    bool IsAtRest() const { return IsOpened && !isClosing_; }
    /// The middle of the template's item of that objectName, in window coordinates: where flying icons start.
    QPointF PointOf(const QString& objectName) const;

signals:
    /// Raised by the panel whenever anything that it shows has changed.
    void changed();
    void moved();
    void stageChanged();

private:
    friend class PanelManager;

    qreal WindowScale() const { return effectType == EffectType::Scale ? openness_ : 1; }
    /// In screen widths.
    qreal WindowOffset() const { return effectType == EffectType::RightToLeft ? 1 - openness_ : 0; }
    bool IsBackdropShown() const { return shown_ && !isClosing_; }
    bool HasHelp() const { return !HelpKey.isEmpty(); }

    void Animate(double from, double to, QEasingCurve::Type ease, std::function<void()> onComplete);
    QQuickItem* View() const;
    void TakeKeyboard();
    void SetShown(bool shown);
    void CompleteClose();

    QPointer<QObject> holder_;
    QPointer<QObject> view_;
    Tween animation_;
    double openness_ = 0;
    bool shown_ = false;
    bool isClosing_ = false;
    bool destroyed_ = false;
};

} // namespace corvana
