#pragma once

#include "base/Callback.h"
#include "kit/ItemLook.h"
#include "marketplace/trade/MarketplaceData.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The row of one offer, in the list or in a sell slot. A tap leads to buying it, or to withdrawing an own one.
class MarketplaceBuyItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of a list")
    Q_PROPERTY(QString number READ Number NOTIFY changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook goods MEMBER goods_ NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(QString timeValue MEMBER TimeValue NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)

public:
    MarketplaceBuyItem();

    MarketplaceData sellItem;
    /// Another player's offer has run out, and the row has folded away.
    Callback<> onFolded;

    void Init(const MarketplaceData& offer);
    void UpdateTimer();
    Q_INVOKABLE void HandleBuy();

signals:
    void changed();

private:
    // An offer that the server has not numbered shows no number rather than "#0".
    QString Number() const { return sellItem.ID > 0 ? QString("#%1").arg(sellItem.ID) : QString(); }
    QString PlayerName() const { return sellItem.userName; }
    bool IsOwn() const;
    void RunOut();
    void DoScaleZero();

    ItemLook goods_;
    ItemLook price_;
    QString TimeValue;
    bool forSale = false;
    bool isBuying = false;
    bool shown_ = true;
};

} // namespace corvana
