#pragma once

#include "inventory/nests/EggDialog.h"

namespace corvana {

/// A stack of whole eggs, and the way from the backpack to the incubator.
class ViewEgg : public corvana::EggDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    using EggDialog::EggDialog;

    Q_INVOKABLE void HandleIncubatorBtn();
};

} // namespace corvana
