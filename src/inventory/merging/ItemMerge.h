#pragma once

#include "base/Callback.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

class ViewMerge;

/// One slot of the merge panel. Its entry stays in the backpack until the merge.
class ItemMerge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of ViewMerge")
    Q_PROPERTY(corvana::ItemLook look READ Look NOTIFY changed)

public:
    explicit ItemMerge(const ViewMerge& panel) : viewMerge(panel) {}

    Callback<BackpackPtr> onSelcted;

    const BackpackPtr& Item() const { return item; }
    void Clear();
    Q_INVOKABLE void Select();

signals:
    void changed();

private:
    ItemLook Look() const;

    const ViewMerge& viewMerge;
    BackpackPtr item;
};

} // namespace corvana
