#pragma once

#include "base/BigInt.h"
#include "inventory/items/Backpack.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Says how much of a currency is missing, and covers the gap from owned packs or leads to the shop.
/// It never repeats the purchase that opened it.
class ViewNotEnough : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString desc READ Desc CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(QString value READ Value NOTIFY changed)
    Q_PROPERTY(bool covered READ IsCovered NOTIFY changed)
    Q_PROPERTY(QString useBtnText READ UseBtnText NOTIFY changed)
    Q_PROPERTY(bool hasPacks READ HasPacks NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY changed)

public:
    enum class Type { Rubies, Money, Meat };

    /// True when the wallet holds the price; otherwise opens the dialog with what is missing. It spends nothing.
    /// A shortage of an item that is no currency opens nothing.
    static bool EnsureEnough(BacpackItemEnum code, const BigInt& price);
    /// EnsureEnough, and then takes the price.
    static bool TryPay(BacpackItemEnum currency, const BigInt& price);
    static ViewNotEnough* Show(Type type, const Decimal& missing);

    ViewNotEnough(Type type, const Decimal& missing);

    const Type notEnouthType;
    /// What is still missing; every use lowers it, even below zero.
    Decimal Count;
    /// Copies of owned stacks, each with the chosen number of packs as its Fragments.
    std::vector<BackpackPtr> elementNeeded;

    void Init() override;
    void HandleClose() override { Close(); }

    /// Preselects packs that cover the gap, and gives what they leave uncovered.
    Decimal Logic();
    void Selected(const std::vector<BackpackPtr>& packs);

    Q_INVOKABLE void HandleUse();
    Q_INVOKABLE void HandleSelect();
    Q_INVOKABLE void GetMore();

private:
    QString Title() const;
    QString Desc() const;
    QString Icon() const;
    QString Value() const;
    bool IsCovered() const { return Count <= 0; }
    QString UseBtnText() const;
    bool HasPacks() const;
    QVariantList Cells() const;

    Decimal SelectedWorth() const;
};

} // namespace corvana
