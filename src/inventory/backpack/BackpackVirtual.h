#pragma once

#include "base/Callback.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The tile of one entry, drawn by BackpackCell.qml. A tap opens the entry's dialog, or picks the entry.
class BackpackVirtual : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of a list")
    Q_PROPERTY(corvana::ItemLook look MEMBER look NOTIFY changed)

public:
    /// A drawn cell of the kind that suits the entry.
    static BackpackVirtual* Create(BackpackPtr entry);

    BackpackPtr item;
    /// A tap raises onSelected instead of opening a dialog.
    bool OnlySelect = false;
    Callback<> onSelected;

    void Init(BackpackPtr entry);
    void UpdateGUI();
    Q_INVOKABLE void Open();

signals:
    void changed();

protected:
    /// Has the cell and the backpack's badge catch up when a dialog raises this event.
    void RefreshOn(Callback<>& closed);

private:
    virtual void OpenDialog() = 0;

    ItemLook look;
};

} // namespace corvana
