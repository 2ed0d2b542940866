#pragma once

#include "economy/managers/ManagerItem.h"

#include <QPointF>

namespace corvana {

class IncomePool;

/// An upgrade card that fills a pool, which the player empties into the wallet.
class IncomeCard : public corvana::ManagerItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenManagersPanel")
    Q_PROPERTY(QString collectValue MEMBER ColectValue NOTIFY poolChanged)
    Q_PROPERTY(QString collectIcon READ PoolIcon CONSTANT)

public:
    /// Empty while there is nothing to collect.
    QString ColectValue;

    void UpdatePriceUI() override;
    /// The flying icons start at `from`, in scene units.
    Q_INVOKABLE void CollectButton(QPointF from);

signals:
    void poolChanged();

protected:
    static constexpr int FlyingIcons = 5;

    IncomeCard(const Terms& terms, IncomePool& pool, int perLevel, const char* rateKey);

private:
    QString Effect(int level) const override;
    void ShowPool();

    /// With all its digits; empty for an empty pool.
    virtual QString PoolText() const = 0;
    virtual QString PoolIcon() const = 0;
    virtual void PayOut(QPointF from) = 0;

    int perLevel_;
    const char* rateKey_;
};

/// Money every minute.
class ExtraMoneyItem : public IncomeCard {
public:
    explicit ExtraMoneyItem(const Terms& terms);

private:
    QString PoolText() const override;
    QString PoolIcon() const override { return "icons/dollar"; }
    void PayOut(QPointF from) override;
};

/// Meat every minute.
class ExtraMeatItem : public IncomeCard {
public:
    explicit ExtraMeatItem(const Terms& terms);

private:
    QString PoolText() const override;
    QString PoolIcon() const override { return "icons/meat"; }
    void PayOut(QPointF from) override;
};

/// Rubies every day, counted from the first purchase.
class RubyMadnessItem : public IncomeCard {
public:
    explicit RubyMadnessItem(const Terms& terms);

private:
    QString PoolText() const override;
    QString PoolIcon() const override { return "icons/rubby"; }
    void PayOut(QPointF from) override;
    void AfterPurchase() override;
};

} // namespace corvana
