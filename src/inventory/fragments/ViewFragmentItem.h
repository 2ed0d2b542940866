#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Builds an item from ten of its fragments; class fragments can make up for those that are missing.
class ViewFragmentItem : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool complete READ IsComplete NOTIFY changed)
    Q_PROPERTY(bool offersCombined READ OffersCombined NOTIFY changed)
    Q_PROPERTY(bool canCombine READ CanCombine NOTIFY changed)
    Q_PROPERTY(qreal progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString fragments READ OwnShareText NOTIFY changed)
    Q_PROPERTY(QString uniFragments READ ClassShareText NOTIFY changed)
    Q_PROPERTY(QString fragments2 READ ProgressText NOTIFY changed)

public:
    static constexpr int FragmentsPerItem = 10;

    explicit ViewFragmentItem(BackpackPtr stack) : ItemDialog(std::move(stack), "Help.Fragment") {}

    /// The stack has been used up.
    Callback<> OnActionDestroy;

    void Init() override;
    /// Builds from the stack and class fragments together.
    Q_INVOKABLE void Upgrade();
    /// Builds from the stack alone or, when it is short, opens the exchange.
    Q_INVOKABLE void Upgrade2();

private:
    Decimal Missing() const { return std::max<Decimal>(FragmentsPerItem - item->Fragments, 0); }
    Decimal uniFragmentCount() const;
    bool IsComplete() const { return Missing() == 0; }
    bool OffersCombined() const { return !IsComplete() && uniFragmentCount() > 0; }
    bool CanCombine() const { return uniFragmentCount() >= Missing(); }
    qreal Progress() const { return item->Fragments.ToDouble() / FragmentsPerItem; }
    QString OwnShareText() const;
    QString ClassShareText() const;
    QString ProgressText() const;

    /// Makes the item.
    void UpgradeB();
    /// Takes the stack, and class fragments for what it lacks.
    void AdjustFragmentCounts();
    void AdjustFragmentOnly();
    void AddNewItemToBackpack();
};

} // namespace corvana
