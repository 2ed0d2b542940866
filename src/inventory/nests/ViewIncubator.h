#pragma once

#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The six nests in which eggs hatch into pets.
class ViewIncubator : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* nests READ Nests CONSTANT)

public:
    ViewIncubator();

private:
    RowModel* Nests() { return &nests_; }
    static void InitializeNest(int index);

    RowModel nests_;
};

} // namespace corvana
