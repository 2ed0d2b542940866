#pragma once

#include "inventory/items/Backpack.h"
#include "inventory/merging/ShowMergeItem.h"
#include "kit/RowModel.h"
#include "kit/widgets/Tabs.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Everything the player owns, on three tabs of cells and a fourth for merging.
/// The list is rebuilt only when the tab changes; in between the dialogs keep single cells in step.
class OpenBackpackPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by LowerMenu")
    Q_PROPERTY(corvana::Tabs* tabs READ GetTabs CONSTANT)
    Q_PROPERTY(corvana::RowModel* cells READ GetCells CONSTANT)
    Q_PROPERTY(corvana::ShowMergeItem* merge READ GetMerge CONSTANT)

public:
    enum class TabType { Consumables, Weapons, Pets, Others };

    static constexpr int PanelID = 200;
    static constexpr int TabCount = 4;
    /// Null while no backpack is open.
    static inline QPointer<OpenBackpackPanel> Instance;

    void Init() override;
    void Close() override;
    void TearDown() override;

    /// Recomputes the dots of the tabs that hold new entries.
    void ShowTabNew();
    void SetTabOther();
    /// Appends a cell to whichever tab is shown.
    void AddItem(BackpackPtr item);
    /// Redraws the cell of the entry with this OID.
    void UpdateConsumable(int id);
    void UpdateEggs();
    void RemoveItem(const BackpackPtr& item);

private:
    Tabs* GetTabs() { return &tabs; }
    RowModel* GetCells() { return &cells_; }
    ShowMergeItem* GetMerge() { return &merge_; }
    void ShowTab(TabType tab);

    Tabs tabs{TabCount};
    /// The entries of the cells, index for index; a cell itself is made only when it scrolls into view.
    std::vector<BackpackPtr> list;
    RowModel cells_;
    ShowMergeItem merge_;
};

} // namespace corvana
