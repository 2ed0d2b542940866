/*
 * Holds one time jump offer in two forms: current carries the price and length used for payment
 * and simulation, while offer_ keeps the picture, pets and critical chance. A cost of zero marks
 * the ad version, and that one test steers the lock, the fragment class and the rubies.
 */
#pragma once

#include "economy/shop/PurchaseDialog.h"
#include "economy/timejump/Jump.h"
#include "economy/timejump/TimeJump.h"

namespace corvana {

/// Shows what a time jump should bring, and makes the jump for rubies or for an ad.
class ViewTimeJump : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString picture READ Picture CONSTANT)
    Q_PROPERTY(QString length READ Length CONSTANT)
    Q_PROPERTY(QVariantList preview MEMBER preview_ CONSTANT)
    Q_PROPERTY(bool forAd READ IsForAd CONSTANT)
    Q_PROPERTY(bool unlock READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(QString buttonName READ ButtonName NOTIFY changed)

public:
    // AdReward adds this to the present time to set timeNextEgg.
    static constexpr int AdWaitHours = 4;

    explicit ViewTimeJump(const JumpOffer& offer);

    const Jump current;

    void Init() override;
    Q_INVOKABLE void Buy();

private:
    QString Title() const { return current.name; }
    QString Picture() const { return offer_.Picture; }
    QString Length() const { return offer_.Length(); }
    bool IsForAd() const { return current.cost == 0; }
    bool IsUnlocked() const;
    QString ButtonName() const;

    ItemClass FragmentClass() const { return IsForAd() ? ItemClass::Common : ItemClass::Rare; }
    // Part hours are dropped before multiplying: 150 minutes counts as 2 hours and gives 10
    // rubies.
    int Rubies() const { return IsForAd() ? 0 : Jump::RubiesPerHour * current.Hours(); }

    void AdReward();
    void GetReward();

    const JumpOffer offer_;
    // Filled in Init; as its property is CONSTANT, QML is not told of later changes.
    QVariantList preview_;
};

} // namespace corvana
