#pragma once

#include "base/PlayerName.h"
#include "persistence/requests/Status.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Renames the lord for rubies. Only a name that the server has accepted is paid for and stored.
class EditLordName : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString inputField MEMBER inputField NOTIFY changed)
    Q_PROPERTY(int maxLength READ MaxLength CONSTANT)
    Q_PROPERTY(QString lordIcon READ Portrait CONSTANT)
    Q_PROPERTY(QString cost READ Cost NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ CanConfirm NOTIFY changed)

public:
    EditLordName();

    static int ChangeCost();

    Q_INVOKABLE void OnUpdateText(const QString& inputText);
    Q_INVOKABLE void Confirm();

private:
    static int MaxLength() { return PlayerName::MaxLength; }
    static QString Portrait();
    static QString Cost();
    bool CanConfirm() const;

    /// Static, because the dialog may be gone when the reply comes.
    static void OnReply(ServerStatus status, const QString& name);
    static void Rename(const QString& name);

    QString inputField;
};

} // namespace corvana
