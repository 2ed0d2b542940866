#pragma once

#include "inventory/items/Backpack.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Lets the player pick an item for another panel, and changes nothing itself.
/// The opener opens it, calls one of the fill operations and sets onSelected.
class SelectBackpackItem : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* cells READ GetCells CONSTANT)
    Q_PROPERTY(bool removeShown MEMBER removeShown_ NOTIFY changed)
    Q_PROPERTY(bool removeEnabled MEMBER removeEnabled_ NOTIFY changed)

public:
    /// The chosen entry, or null from the Remove button. Closing without a choice raises nothing.
    Callback<BackpackPtr> onSelected;

    using PanelOpen::Init;
    /// Free built items of a kind, where any weapon kind stands for all three; for Egg, the whole eggs.
    void Init(ItemType type);
    /// The other free built copies of this item.
    void Init(const BackpackPtr& item);
    /// Free built items of this class and kind, except those with the given OIDs.
    void InitGear(ItemClass itemClass, ItemType itemType, const std::vector<int>& oid);
    /// Free built items below this class that may be sold.
    void InitGear(ItemClass noItemClass);
    /// Every free entry that may be sold.
    void InitBackpack();
    /// Every catalogue row that may be sold.
    void InitAll();

    void AddItem(BackpackPtr item);
    /// For an opener that has a present choice to clear; call it after filling.
    void EnableRemove(bool value);
    Q_INVOKABLE void Remove();

protected:
    using Filter = std::function<bool(const Backpack&)>;
    enum class RemoveButton { Hidden, Shown };

    static bool FitsSlotOf(ItemType type, const Backpack& entry);
    void Fill(const std::vector<BackpackPtr>& source, RemoveButton removeButton, const Filter& matches);

private:
    RowModel* GetCells() { return &createdList; }
    QObject* CreateCell(const BackpackPtr& entry);
    void Choose(const BackpackPtr& entry);

    RowModel createdList;
    bool removeShown_ = false;
    bool removeEnabled_ = false;
};

} // namespace corvana
