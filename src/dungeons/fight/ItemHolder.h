#pragma once

#include "base/Service.h"
#include "inventory/items/BacpackItemEnum.h"
#include "kit/RowModel.h"

namespace corvana {

/// The button of one kind of dynamite, shown while the player has a stick of it.
class DynamiteItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ItemHolder")
    Q_PROPERTY(int percent READ Percent CONSTANT)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(QString counter MEMBER counter NOTIFY changed)

public:
    enum class Type { Dynamite25, Dynamite50, Dynamite100 };

    explicit DynamiteItem(Type kind) : type(kind) {}

    /// Counts the sticks in the backpack.
    void Refresh();
    void Show();
    /// Spends a stick, unless the fight would ignore it.
    Q_INVOKABLE void CreateDynamite();

signals:
    void changed();

private:
    int Percent() const;

    Type type;
    bool shown_ = false;
    QString counter;
};

/// Gives the item code of each kind of dynamite.
struct TypeMapper {
    static BacpackItemEnum Map(DynamiteItem::Type type);
};

/// The dynamite bar of a cave run: a row for each kind, in the order of their types.
class ItemHolder : public corvana::RowModel, public Service<ItemHolder> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by DungeonManager")

public:
    explicit ItemHolder(QObject* parent);

    void Init();
    void Show(DynamiteItem::Type type);
};

} // namespace corvana
