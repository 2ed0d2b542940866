/*
 * Offers an egg in exchange for fragments and money. QML reads the two costs as constants, and
 * reads the two flags that tell whether the player has enough again whenever changed is emitted.
 */
#pragma once

#include "base/BigInt.h"
#include "inventory/nests/EggDialog.h"

namespace corvana {

/// Builds one egg from a stack of egg fragments and some money.
class ViewCreateEgg : public corvana::EggDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString costFragments READ CostFragments CONSTANT)
    Q_PROPERTY(QString costMoney READ CostMoney CONSTANT)
    Q_PROPERTY(bool enoughFragments READ HasEnoughFragments NOTIFY changed)
    Q_PROPERTY(bool enoughMoney READ HasEnoughMoney NOTIFY changed)

public:
    static constexpr int minFragments = 10;
    static constexpr int costMoney = 500;

    explicit ViewCreateEgg(BackpackPtr entry);

    /// The stack has been used up.
    Callback<> OnActionDestroy;
    Callback<> OnActionCreate;

    void Init() override;
    Q_INVOKABLE void HandleCreateBtn();

private:
    static BigInt Price();
    static QString CostFragments() { return QString::number(minFragments); }
    static QString CostMoney();
    // Exactly 10 fragments are enough, 9 are not. It reads through item, so the entry must be set
    // before QML asks.
    bool HasEnoughFragments() const { return item->Fragments >= minFragments; }
    static bool HasEnoughMoney();
};

} // namespace corvana
