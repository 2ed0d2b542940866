#pragma once

#include "base/Service.h"
#include "base/Task.h"
#include "kit/effects/TypewriterEffect.h"
#include "platform/Tween.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The cards that a new player taps through. All but the last type their text; the last waits a second for its tap.
class GameIntro : public QObject, public Service<GameIntro> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the scene")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool behindConsent READ IsBehindConsent NOTIFY changed)
    Q_PROPERTY(int card MEMBER card_ NOTIFY changed)
    Q_PROPERTY(int cardCount READ Count CONSTANT)
    Q_PROPERTY(qreal alpha MEMBER alpha_ NOTIFY changed)
    Q_PROPERTY(corvana::TypewriterEffect* typewriterEffect MEMBER typewriterEffect CONSTANT)

public:
    GameIntro();

    Task<> Show();
    bool IsActive() const { return card_ >= 0 && card_ < Count(); }
    /// The consent form comes first, and the cards keep out of sight until it is answered.
    static bool IsBehindConsent();

    /// A tap completes the text, or moves on once it is complete.
    Q_INVOKABLE void Click();
    void ClickNext();

signals:
    void changed();

private:
    static int Count() { return 4; }
    bool IsLastCard() const { return card_ == Count() - 1; }
    void ShowNext();
    void StartText();

    TypewriterEffect* typewriterEffect = new TypewriterEffect(this);
    int card_ = -1;
    double shownAt_ = 0;
    qreal alpha_ = 1;
    Tween fade_;
};

} // namespace corvana
