#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// A dialog that stays open while the server decides, so that the player cannot spend what the trade will take.
class TradePanel : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool held READ IsHeld NOTIFY changed)

public:
    void Close() override;

protected:
    /// Refuses to close until Release, but not for long: the request has no time-out.
    void Hold();
    void Release();

private:
    bool IsHeld() const { return patience_.IsActive(); }

    ClockTimer patience_;
};

} // namespace corvana
