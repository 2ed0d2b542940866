#pragma once

#include "shell/account/SignInManager.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Links and unlinks the platform account, and so brings a saved game back on a new installation.
class ViewConnectAccounts : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool googleLinked READ IsLinked NOTIFY changed)
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY changed)
    Q_PROPERTY(QString lordName READ LordName NOTIFY changed)
    Q_PROPERTY(QString lordIcon READ LordPicture NOTIFY changed)

public:
    ViewConnectAccounts() { HelpKey = "Help.ConnectAccounts"; }

    /// Another player's save has been loaded.
    Callback<> OnReload;

    void Init() override;

    Q_INVOKABLE void HandleGoogle();
    Q_INVOKABLE void HandleConfirm() { HandleClose(); }

private:
    static bool IsLinked() { return SignInManager::IsLinked(); }
    static bool IsWaiting() { return SignInManager::Instance->IsBusy(); }
    static QString LordName();
    static QString LordPicture();

    Task<> LinkOrUnlink();
    Task<> Reload(QString userID);
};

} // namespace corvana
