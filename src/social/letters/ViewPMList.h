/*
 * Puts an Inbox into a panel: opening the panel starts the first load, and QML reads the list and
 * sends scroll positions through it.
 */
#pragma once

#include "shell/panels/PanelOpen.h"
#include "social/letters/Inbox.h"

namespace corvana {

/// The panel that lists the player's letters.
class ViewPMList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::PagedList* inbox READ GetInbox CONSTANT)

public:
    void Init() override { inbox_.FirstLoad(); }
    // Points into this panel, so it must not be used after the panel is gone.
    PagedList* GetInbox() { return &inbox_; }
    Q_INVOKABLE void OnScroll(double position) { inbox_.OnScroll(position); }

private:
    Inbox inbox_;
};

} // namespace corvana
