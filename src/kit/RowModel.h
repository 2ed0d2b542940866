#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

#include <functional>
#include <vector>

namespace corvana {

/// The one list model. It owns its rows, and gives each to its delegate as `row`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using Factory = std::function<QObject*(int index)>;

    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(entries_.size()); }

    template <class Row>
    Row* Append(Row* row)
    {
        return Insert(Count(), row);
    }

    template <class Row>
    Row* Insert(int index, Row* row)
    {
        InsertRow(index, row);
        return row;
    }

    /// Replaces all rows by `count` that are made only when first shown or asked for, which may be much later.
    void Fill(int count, Factory factory);
    /// Adds more of the same kind; this factory counts from 0 again.
    void Extend(int count, Factory factory);

    /// Removed rows are deleted later, so a row may remove itself.
    void RemoveAt(int index);
    void Remove(const QObject* row) { RemoveAt(IndexOf(row)); }
    void Clear() { Fill(0, {}); }

    /// Null outside the list.
    template <class Row = QObject>
    Row* At(int index) const
    {
        return static_cast<Row*>(Make(index));
    }

    /// The rows that have been made so far, in order.
    template <class Row = QObject>
    std::vector<Row*> Rows() const
    {
        std::vector<Row*> rows;
        for (const Entry& entry : entries_) {
            if (entry.row)
                rows.push_back(static_cast<Row*>(entry.row));
        }
        return rows;
    }

    /// -1 for a row that is not in the list.
    int IndexOf(const QObject* row) const;

    /// Has the ListPane or GridPane bring a row to its middle, at once or over some seconds.
    void FocusOn(int index, double duration = 0) { emit focusRequested(index, duration); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void countChanged();
    void rowRemoved();
    void focusRequested(int index, double duration);

private:
    struct Entry {
        QObject* row = nullptr;
        std::shared_ptr<Factory> factory = {};
        int factoryIndex = 0;
    };

    void InsertRow(int index, QObject* row);
    void AppendUnmade(int count, Factory factory);
    QObject* Make(int index) const;

    mutable std::vector<Entry> entries_;
};

} // namespace corvana
