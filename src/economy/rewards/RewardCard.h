#pragma once

#include "economy/rewards/RewardFace.h"
#include "platform/Tween.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

enum class ItemPosEnum { Starter, Center, End };

/// One card of the reveal panel, large or small: its face, how far it has flown and how visible it is.
class RewardCard : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RevealedCard)
    QML_UNCREATABLE("made by ViewRewardList")
    Q_PROPERTY(corvana::ItemLook look READ Look NOTIFY faceChanged)
    Q_PROPERTY(QString effect READ Effect CONSTANT)
    Q_PROPERTY(QString itemClass READ ClassName CONSTANT)
    Q_PROPERTY(bool puzzle READ IsPuzzle CONSTANT)
    Q_PROPERTY(double alpha MEMBER Alpha NOTIFY changed)
    Q_PROPERTY(double arrival MEMBER Arrival NOTIFY changed)
    Q_PROPERTY(double departure MEMBER Departure NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY changed)

public:
    static constexpr double FadeSeconds = 1;

    explicit RewardCard(const RewardList& row) : face_(RewardFace::Of(row)) {}

    ItemPosEnum itemPosEnum = ItemPosEnum::Starter;
    double Alpha = 1;
    /// From 0 at the start to 1 in the centre.
    double Arrival = 0;
    /// From 0 wherever the card was to 1 at the end.
    double Departure = 0;

    void SetCardName(const QString& name);
    void FlyToCenter(double seconds, std::function<void()> onArrived);
    void FlyToEnd(double seconds, std::function<void()> onArrived);
    /// Once it is fully visible, the card answers taps.
    void FadeIn(std::function<void()> onShown);

    Q_INVOKABLE void ShowInfo() const;

signals:
    void changed();
    void faceChanged();

private:
    ItemLook Look() const { return face_.Look(); }
    /// The amount line of a card whose count already takes the place of honour.
    QString Effect() const { return face_.cartCount.isEmpty() ? QString() : face_.value; }
    QString ClassName() const { return face_.itemClass; }
    bool IsPuzzle() const { return face_.puzzle; }

    Tween Raise(double& progress, double seconds, QEasingCurve::Type ease, std::function<void()> onComplete);

    RewardFace face_;
    Tween flight_;
    bool interactable_ = false;
};

} // namespace corvana
