#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "platform/Tween.h"

#include <QtQml/qqml.h>

namespace corvana {

/// The cards that a new player taps through. All but the last type their text; the last waits a second for its tap.
class GameIntro : public QObject, public Service<GameIntro> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the scene")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool typed READ IsTyped NOTIFY changed)
    Q_PROPERTY(int card MEMBER card_ NOTIFY changed)
    Q_PROPERTY(int cardCount READ Count CONSTANT)
    Q_PROPERTY(qreal alpha MEMBER alpha_ NOTIFY changed)

public:
    void Show();
    bool IsActive() const { return card_ >= 0 && card_ < Count(); }

    /// A tap on a card whose text is complete.
    Q_INVOKABLE void ClickNext();

signals:
    void changed();

private:
    static int Count() { return 4; }
    bool IsTyped() const { return card_ < Count() - 1; }
    void ShowCard(int card);

    int card_ = -1;
    double shownAt_ = 0;
    qreal alpha_ = 1;
    Tween fade_;
};

} // namespace corvana
