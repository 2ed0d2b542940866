#pragma once

#include "economy/shop/ShopCard.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

enum class GoToShop { BuyRubies, BuyDollar, FreeChest, BuyMeat };

/// The shop: one scrolling list of chests, daily offers, eggs, time jumps and packs.
class OpenShop : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ShopCard* freeChest MEMBER freeChest_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* chests MEMBER chests_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* gear MEMBER gear_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* eggs MEMBER eggs_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* jumps MEMBER jumps_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* money MEMBER money_ CONSTANT)
    Q_PROPERTY(corvana::RowModel* meat MEMBER meat_ CONSTANT)
    Q_PROPERTY(QString resetTime READ ResetTime NOTIFY changed)

public:
    static constexpr int PanelID = 100;

    /// Scrolls the shop to a section, opening it first if need be.
    static void ShowSection(GoToShop section);
    /// The price decides the kind of the chest.
    static void OpenChestForRubies(int price);

    OpenShop();

    void Init() override;
    void Close() override;
    void HandleClose() override { Close(); }
    void Goto(GoToShop section);

signals:
    void sectionRequested(int section);
    /// The opening animation is over.
    void opened();

private:
    static QString ResetTime();

    void Update();

    ShopCard* freeChest_;
    RowModel* chests_ = new RowModel(this);
    RowModel* gear_ = new RowModel(this);
    RowModel* eggs_ = new RowModel(this);
    RowModel* jumps_ = new RowModel(this);
    RowModel* money_ = new RowModel(this);
    RowModel* meat_ = new RowModel(this);
};

} // namespace corvana
