/*
 * Runs the board on two structures that must change together: grid_ finds a tile by its cell, and
 * cellItems lists the tiles. Each tile also stores its own position, which Cells reads for saving.
 * A move is broken into four lines that start at the edge the tiles move towards, so one slide and
 * one merge routine serve all four directions.
 */
#include "events/weaponry/Board.h"

#include "base/Log.h"
#include "platform/Random.h"

#include <QRect>

namespace corvana {

bool Board::Contains(QPoint cell)
{
    return QRect(0, 0, Size, Size).contains(cell);
}

int Board::HighestLevel(const std::vector<WACell>& cells)
{
    int highest = 1;
    for (const WACell& cell : cells) {
        if (Contains({cell.X, cell.Y}))
            highest = std::max(highest, cell.Level);
    }
    return highest;
}

void Board::Load(const std::vector<WACell>& cells, WASprieType theme)
{
    // Set before any tile is made, since CreateItemInCell passes it on to new tiles.
    currenyType = theme;
    grid_ = {};
    cellItems.Clear();
    for (const WACell& cell : cells) {
        // At doesn't check its range, so cells off the board are dropped here. Of two saved tiles
        // on one cell the first stays.
        if (Contains({cell.X, cell.Y}))
            SpawnItem(cell.Level, {cell.X, cell.Y});
    }
    if (cellItems.Count() == 0) {
        SpawnNewItem();
        SpawnNewItem();
    }
}

std::vector<WACell> Board::Cells() const
{
    std::vector<WACell> cells;
    for (const CellItem* item : cellItems.Rows<CellItem>())
        cells.push_back({item->currentGridPos.x(), item->currentGridPos.y(), item->level});
    return cells;
}

std::optional<QPoint> Board::FindEmptyCell() const
{
    std::vector<QPoint> empty;
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            if (!grid_[x][y])
                empty.emplace_back(x, y);
        }
    }
    if (empty.empty())
        return std::nullopt;
    return empty[Random::Int(0, static_cast<int>(empty.size()))];
}

void Board::SpawnNewItem()
{
    if (const std::optional<QPoint> cell = FindEmptyCell())
        SpawnItem(1, *cell);
}

void Board::SpawnItem(int level, QPoint cell)
{
    if (!CreateItemInCell(cell, level)) {
        Log::Warning(
            QString("Nie udało się stworzyć itemu w komórce (%1, %2) — jest już zajęta.").arg(cell.x()).arg(cell.y()));
    }
}

CellItem* Board::CreateItemInCell(QPoint cell, int level)
{
    if (At(cell))
        return nullptr;
    return At(cell) = cellItems.Append(new CellItem(currenyType, cell, level));
}

bool Board::Remove(QPoint cell)
{
    if (!Contains(cell) || !At(cell))
        return false;
    // The exchange empties the cell before the tile leaves the list, so grid_ keeps no pointer to
    // a removed tile.
    cellItems.Remove(std::exchange(At(cell), nullptr));
    return true;
}

bool Board::CompressAndMerge(Direction direction)
{
    bool effective = false;
    for (int index = 0; index < Size; ++index) {
        const Line line = LineOf(direction, index);
        effective |= Compress(line);
        effective |= MergeItems(line);
        // Closes the gaps left by merging: levels 1 1 2 become 2 _ 2 and then 2 2, which don't
        // merge again in this move. Its result can be ignored, as a merge has already made the
        // move effective.
        Compress(line);
    }
    return effective;
}

Board::Line Board::LineOf(Direction direction, int index)
{
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool towardsZero = direction == Direction::Left || direction == Direction::Up;
    Line line;
    for (int step = 0; step < Size; ++step) {
        // For Right and index 2 the line runs (3,2), (2,2), (1,2), (0,2).
        const int along = towardsZero ? step : Size - 1 - step;
        line[step] = horizontal ? QPoint(along, index) : QPoint(index, along);
    }
    return line;
}

bool Board::Compress(const Line& line)
{
    bool moved = false;
    int filled = 0;
    for (const QPoint cell : line) {
        CellItem* item = At(cell);
        if (!item)
            continue;
        const QPoint target = line[filled++];
        if (target == cell)
            continue;
        // The target is empty, because earlier tiles are already packed in front of it, so the
        // swap leaves a null behind.
        std::swap(At(cell), At(target));
        item->currentGridPos = target;
        emit item->moved();
        moved = true;
    }
    return moved;
}

bool Board::MergeItems(const Line& line)
{
    bool merged = false;
    for (int step = 1; step < Size; ++step) {
        CellItem* front = At(line[step - 1]);
        const CellItem* back = At(line[step]);
        // A merge leaves a null at this step, so the next step skips: 1 1 1 1 gives 2 _ 2 _, not a
        // single tile.
        if (!front || !back || front->level != back->level)
            continue;
        Remove(line[step]);
        ++front->level;
        emit front->merged();
        onMerged(front->level);
        merged = true;
    }
    return merged;
}

} // namespace corvana
