#pragma once

#include "marketplace/offers/MarketplaceBuyItem.h"
#include "marketplace/slots/MarketplaceSoldClaim.h"

namespace corvana {

/// A place for one of the player's offers. It remembers only which offer is its own; what it shows follows from
/// the offer's record, which a notice or a late reply may change at any time.
class SellSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of a list")
    Q_PROPERTY(Face face MEMBER face_ NOTIFY changed)
    Q_PROPERTY(QString slotNumber READ SlotNumber CONSTANT)
    Q_PROPERTY(QString unlockValue READ UnlockValue CONSTANT)
    Q_PROPERTY(corvana::MarketplaceBuyItem* offer READ GetOffer CONSTANT)
    Q_PROPERTY(corvana::MarketplaceSoldClaim* claim READ GetClaim CONSTANT)

public:
    enum class Face { Hidden, Locked, Free, Publishing, OnSale, Sold };
    Q_ENUM(Face)

    /// The rubies that unlock each slot.
    static constexpr std::array Costs{0, 5, 25, 50, 100, 200};

    explicit SellSlot(int id);

    const int ID;
    /// Null for the last one.
    SellSlot* nextSlot = nullptr;

    /// Shows an own offer, if the slot is open.
    void Set(const MarketplaceData& offer);
    /// Keeps the slot for an offer that waits for the server's answer.
    void Reserve(const QString& uuID);
    /// The slot is free again.
    void OnEndSale() { Reserve({}); }
    /// Hides the slot whatever its state, or shows it again.
    void Disable(bool disabled);

    Q_INVOKABLE void HandleUnlockButton();
    Q_INVOKABLE void HandleOpen();

signals:
    void changed();

private:
    QString SlotNumber() const { return QString::number(ID + 1); }
    QString UnlockValue() const { return QString::number(Costs[ID]); }
    MarketplaceBuyItem* GetOffer() { return &offer_; }
    MarketplaceSoldClaim* GetClaim() { return &marketplaceSoldClaim; }

    bool IsOpen() const;
    Face CurrentFace() const;
    void Refresh();
    void FollowOffer();
    void RevealNextSlot();

    MarketplaceBuyItem offer_;
    MarketplaceSoldClaim marketplaceSoldClaim;
    QString uuID_;
    bool disabled_ = false;
    Face face_ = Face::Hidden;
};

} // namespace corvana
