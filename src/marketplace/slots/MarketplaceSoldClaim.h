#pragma once

#include "kit/ItemLook.h"
#include "marketplace/trade/MarketplaceData.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The card of a sold offer, whose button pays the seller.
class MarketplaceSoldClaim : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a sell slot")
    Q_PROPERTY(corvana::ItemLook price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook goods MEMBER goods_ NOTIFY changed)
    Q_PROPERTY(QString soldtext READ Soldtext NOTIFY changed)

public:
    void Init(const MarketplaceData& item);
    /// The buyer is not saved, and so may become known only after the card is shown.
    void SetBuyer(const QString& name);
    Q_INVOKABLE void HandleGet();

signals:
    void changed();

private:
    QString Soldtext() const;

    MarketplaceData buyItem;
    QString buyerName_;
    ItemLook price_;
    ItemLook goods_;
};

} // namespace corvana
