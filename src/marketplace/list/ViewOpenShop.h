#pragma once

#include "marketplace/list/OpenOnlineShop.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

/// The action of a button that opens the marketplace, and closes it again. It does not look at the player's level.
class ViewOpenShop : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleOpen()
    {
        if (_openOnlineShop && _openOnlineShop->IsShown())
            _openOnlineShop->Close();
        else
            _openOnlineShop = PanelManager::Instance->OpenMain<OpenOnlineShop>();
    }

private:
    QPointer<OpenOnlineShop> _openOnlineShop;
};

} // namespace corvana
