#pragma once

#include "economy/shop/Cooldown.h"
#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// All that a card of the shop shows.
struct ShopCardFace {
    Q_GADGET
    QML_VALUE_TYPE(shopCardFace)
    Q_PROPERTY(QString title MEMBER Title)
    Q_PROPERTY(QString picture MEMBER Picture)
    Q_PROPERTY(QString amount MEMBER Amount)
    Q_PROPERTY(QString price MEMBER Price)
    Q_PROPERTY(QString priceIcon MEMBER PriceIcon)
    Q_PROPERTY(QString tone MEMBER Tone)
    Q_PROPERTY(QColor rarity MEMBER Rarity)
    Q_PROPERTY(bool puzel MEMBER Puzel)
    Q_PROPERTY(int count MEMBER Count)
    Q_PROPERTY(bool pressable MEMBER Pressable)

public:
    static constexpr auto BackgroundBlue = "blue";
    static constexpr auto BackgroundGreen = "green";
    static constexpr auto BackgroundOrange = "orange";

    QString Title = {};
    QString Picture = {};
    QString Amount = {};
    /// The price, or whatever stands in its place: a countdown, "Purchased".
    QString Price = {};
    QString PriceIcon = {};
    /// Blue as a rule, and orange while an ad would pay for the offer.
    QString Tone = BackgroundBlue;
    QColor Rarity = Qt::transparent;
    /// Shows the mark of fragments.
    bool Puzel = false;
    /// The number on the badge.
    int Count = 0;
    bool Pressable = true;

    /// Replaces the price by the countdown, and takes no press, while the wait runs.
    void LockDuring(const Cooldown& wait);
    /// Replaces the price by the ad's countdown, or by the phrase once an ad can be watched.
    void OfferForAd(const Cooldown& wait, const QString& readyKey);

    bool operator==(const ShopCardFace&) const = default;
};

/// One offer in the shop's list. A press opens its dialog.
class ShopCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shop")
    Q_PROPERTY(corvana::ShopCardFace face READ Face NOTIFY changed)

public:
    const ShopCardFace& Face() const { return face_; }
    void Refresh();
    Q_INVOKABLE virtual void HandleOpen() = 0;

signals:
    void changed();

private:
    virtual ShopCardFace Describe() const = 0;

    ShopCardFace face_;
};

} // namespace corvana
