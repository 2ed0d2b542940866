/*
 * Declares the panel that keeps the upgrade cards in a row model, which QML reads through a
 * constant pointer while the cards announce their own changes.
 */
#pragma once

#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The lower menu's page of upgrade cards.
class OpenManagersPanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* cards READ Cards CONSTANT)

public:
    OpenManagersPanel();

    RowModel createdList;

    void Init() override;
    void UpdateUI();

private:
    RowModel* Cards() { return &createdList; }
};

} // namespace corvana
