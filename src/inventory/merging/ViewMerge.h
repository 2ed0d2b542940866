#pragma once

#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Trades three built items of one class and kind for a random one of the next class, and points.
class ViewMerge : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* lists READ GetLists CONSTANT)
    Q_PROPERTY(corvana::ItemLook result READ ResultLook NOTIFY changed)
    Q_PROPERTY(bool full READ IsFull NOTIFY changed)
    Q_PROPERTY(bool deadEnd READ IsDeadEnd NOTIFY changed)

public:
    struct ItemClassMapper {
        /// The next class. Throws std::out_of_range for Mythical and None.
        static ItemClass Map(ItemClass type);
    };

    static constexpr int SlotCount = 3;
    static constexpr int PointsPerClass = 50;

    ViewMerge();

    /// The first choice fixes both, until a merge.
    ItemClass itemClass = ItemClass::None;
    ItemType itemType{};

    /// The OIDs of the entries in the slots.
    std::vector<int> GetList() const;
    Q_INVOKABLE void ButtonMerge();

signals:
    void merged();

private:
    RowModel* GetLists() { return &lists; }
    ItemLook ResultLook() const;
    bool IsFull() const { return std::ssize(GetList()) == SlotCount; }
    /// The next class has no item of the chosen kind.
    bool IsDeadEnd() const;
    void OnSlotFilled(const Backpack& entry);
    void ConsumeSlots();

    RowModel lists;
};

} // namespace corvana
