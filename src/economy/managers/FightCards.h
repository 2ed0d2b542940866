#pragma once

#include "economy/managers/ManagerItem.h"

namespace corvana {

/// Shortens the pause between two automatic hits.
class AttackSpeed : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
    void AfterPurchase() override;
};

/// Bought once: the fight moves on to the next monster by itself.
class AutoClickItem : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

    QString getTextFrom() const override { return Effect(0); }
    QString getTextTo() const override { return Effect(1); }

private:
    QString Effect(int level) const override;
    QString FaceText() const override;
    int Level() const override;
    void SetLevel(int level) override;
    bool IsDiscounted() const override { return false; }
    int FirstUnpricedLevel() const override { return NoMaximum; }
};

/// Adds seconds to a boss's countdown.
class BossTimeItem : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
};

/// Raises the chance of a critical hit.
class CriticalHitItem : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
    void AfterPurchase() override;
};

/// Makes critical hits harder. Its last level still shows its effect, and a price on a gray button.
class CriticalHitMultiplier : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
    int FirstUnpricedLevel() const override;
    void AfterPurchase() override;
};

/// Shortens the hatching of the eggs that go into a nest from now on.
class EggHatchingSpeed : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
};

/// Pays for the time away: three hours at first, and one more with each level.
class OfflineItem : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
    QString FaceText() const override;
};

/// Takes something off every monster's hit points.
class ReduceMonsterHP : public ManagerItem {
public:
    using ManagerItem::ManagerItem;

private:
    QString Effect(int level) const override;
    QString FaceText() const override;
};

/// The discount on most prices in money, but not on its own. It is worded like the card above.
class ReduceCostItem : public ReduceMonsterHP {
public:
    using ReduceMonsterHP::ReduceMonsterHP;

private:
    bool IsDiscounted() const override { return false; }
};

} // namespace corvana
