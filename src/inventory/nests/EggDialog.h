#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// What the backpack's dialogs of eggs and of egg fragments have in common.
class EggDialog : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    using ItemDialog::ItemDialog;

    void Init() override;
    /// Without the sound of the other item dialogs.
    void Close() override { PanelOpen::Close(); }

private:
    QString Description() const override;
};

} // namespace corvana
