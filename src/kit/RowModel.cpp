/*
 * Keeps a list whose rows either exist or wait to be made. InsertRow takes finished rows; Fill and
 * Extend only note a factory and an index, and Make puts the row in their place when data or At
 * first asks for it.
 */
#include "kit/RowModel.h"

namespace corvana {

void RowModel::InsertRow(int index, QObject* row)
{
    // In a list of 3, an index of 9 becomes 3, which appends, and -2 becomes 0.
    index = std::clamp(index, 0, Count());
    row->setParent(this);
    beginInsertRows({}, index, index);
    entries_.insert(entries_.begin() + index, Entry{row});
    endInsertRows();
    emit countChanged();
}

void RowModel::Fill(int count, Factory factory)
{
    beginResetModel();
    // Collected before the entries go; those still unmade have nothing to delete.
    const std::vector<QObject*> oldRows = Rows();
    entries_.clear();
    AppendUnmade(count, std::move(factory));
    endResetModel();
    // Only now, so that the delegates, which the views also delete later, go before their rows.
    for (QObject* row : oldRows)
        row->deleteLater();
    emit countChanged();
}

void RowModel::Extend(int count, Factory factory)
{
    if (count <= 0)
        return;
    beginInsertRows({}, Count(), Count() + count - 1);
    AppendUnmade(count, std::move(factory));
    endInsertRows();
    emit countChanged();
}

void RowModel::AppendUnmade(int count, Factory factory)
{
    // One factory serves all the new entries, and is released once the last of them is made or
    // removed.
    const auto shared = std::make_shared<Factory>(std::move(factory));
    for (int index = 0; index < count; ++index)
        entries_.push_back({nullptr, shared, index});
}

void RowModel::RemoveAt(int index)
{
    // Also catches the -1 that Remove passes on for an unknown row.
    if (index < 0 || index >= Count())
        return;
    QObject* row = entries_[index].row;
    beginRemoveRows({}, index, index);
    entries_.erase(entries_.begin() + index);
    endRemoveRows();
    emit rowRemoved();
    if (row)
        row->deleteLater();
    emit countChanged();
}

int RowModel::IndexOf(const QObject* row) const
{
    const auto found = std::ranges::find(entries_, row, &Entry::row);
    // A null row would match the first unmade entry, so it is ruled out here.
    return !row || found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(Make(index.row())) : QVariant();
}

QObject* RowModel::Make(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    if (const Entry entry = entries_[index]; !entry.row) {
        QObject* row = (*entry.factory)(entry.factoryIndex);
        row->setParent(const_cast<RowModel*>(this));
        entries_[index] = Entry{row};
    }
    return entries_[index].row;
}

} // namespace corvana
