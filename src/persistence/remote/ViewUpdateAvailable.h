#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Tells the player that a newer build is in the store.
class ViewUpdateAvailable : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    /// The notice stays open.
    Q_INVOKABLE void OpenMarket();
};

} // namespace corvana
