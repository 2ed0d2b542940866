#pragma once

#include "economy/packs/PackCard.h"
#include "economy/shop/PurchaseDialog.h"

namespace corvana {

/// Asks before a pack is bought; the card that opened it does the buying.
class ViewBuyItem : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString value READ Value CONSTANT)
    Q_PROPERTY(QString price READ Price CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)

public:
    explicit ViewBuyItem(const PackOffer& offer) : offer_(offer) {}

    Callback<> OnPurchaseConfirmation;

    Q_INVOKABLE void Buy();

private:
    QString Value() const;
    QString Price() const;
    QString Icon() const { return offer_.Icon; }

    const PackOffer offer_;
};

} // namespace corvana
