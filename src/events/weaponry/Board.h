#pragma once

#include "base/Callback.h"
#include "events/weaponry/CellItem.h"
#include "kit/RowModel.h"

#include <array>
#include <optional>

namespace corvana {

/// The sliding puzzle: four by four cells, counted from the top left, and the tiles on them.
class Board {
public:
    enum class Direction { Left, Right, Up, Down };

    static constexpr int Size = 4;

    /// The CellItems, in the order in which they were made.
    RowModel cellItems;
    /// Two tiles have become one of this level.
    Callback<int> onMerged;

    static bool Contains(QPoint cell);
    /// The highest level among the saved tiles, and at least 1.
    static int HighestLevel(const std::vector<WACell>& cells);

    /// Lays out the saved tiles, or two new ones when there are none.
    void Load(const std::vector<WACell>& cells, WASprieType theme);
    std::vector<WACell> Cells() const;

    int CountEmpty() const { return Size * Size - cellItems.Count(); }
    std::optional<QPoint> FindEmptyCell() const;
    /// A tile of level 1 on a random empty cell, if there is one.
    void SpawnNewItem();
    /// False when no tile moved and none merged.
    bool CompressAndMerge(Direction direction);
    /// False when the cell held no tile.
    bool Remove(QPoint cell);

private:
    /// A row or a column, from the edge that the tiles move towards.
    using Line = std::array<QPoint, Size>;

    static Line LineOf(Direction direction, int index);

    CellItem*& At(QPoint cell) { return grid_[cell.x()][cell.y()]; }
    void SpawnItem(int level, QPoint cell);
    /// Null when the cell is taken.
    CellItem* CreateItemInCell(QPoint cell, int level);
    bool Compress(const Line& line);
    bool MergeItems(const Line& line);

    std::array<std::array<CellItem*, Size>, Size> grid_{};
    WASprieType currenyType{};
};

} // namespace corvana
