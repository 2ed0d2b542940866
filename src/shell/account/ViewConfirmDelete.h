#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The one warning before the account is deleted.
class ViewConfirmDelete : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    Q_INVOKABLE void Delete();
    Q_INVOKABLE void Cancel() { HandleClose(); }
};

} // namespace corvana
