#pragma once

#include "shell/panels/PanelOpen.h"
#include "social/letters/Inbox.h"

namespace corvana {

/// The panel that lists the player's letters.
class ViewPMList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Inbox* inbox READ GetInbox CONSTANT)

public:
    void Init() override { inbox_.FirstLoad(); }
    Inbox* GetInbox() { return &inbox_; }

private:
    Inbox inbox_;
};

} // namespace corvana
