#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The settings menu: one button for each of its panels.
class ViewSetting : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool googleIsNew READ IsGoogleNew NOTIFY changed)

public:
    void Init() override;

    Q_INVOKABLE void Language();
    Q_INVOKABLE void Setting();
    Q_INVOKABLE void DeleteAccound();
    Q_INVOKABLE void BugFeedback();
    Q_INVOKABLE void GiftCode();
    Q_INVOKABLE void ConnectAccounts();

private:
    static bool IsGoogleNew();
};

} // namespace corvana
