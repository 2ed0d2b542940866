#pragma once

#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The lower menu's page of heroes, with a row for each.
class OpenHerosPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* rows READ Rows CONSTANT)

public:
    OpenHerosPanel();

    RowModel spawnedItems;

    void UpdateUI();

private:
    RowModel* Rows() { return &spawnedItems; }
};

} // namespace corvana
