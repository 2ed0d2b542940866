#pragma once

#include "base/Task.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Takes a code that the game server turns into rewards.
class ViewGiftCode : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString inputField MEMBER inputField NOTIFY changed)

public:
    static constexpr int MIN_CODE_LENGTH = 3;

    ViewGiftCode() { HelpKey = "Help.GiftCode"; }

    /// Sent exactly as typed.
    QString inputField;

    Q_INVOKABLE void HandleConfirm();
    /// Grants the rewards of a reply's message and closes the panel.
    void ProcessReward(const QString& message);

private:
    Task<> Send();
};

} // namespace corvana
