#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The choice of the game's language, which applies on Confirm.
class ViewLanguage : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString current MEMBER current NOTIFY changed)

public:
    ViewLanguage() { HelpKey = "Help.Language"; }

    /// The selected language, by its name in Phrases.
    QString current;

    void Init() override;
    Q_INVOKABLE void Change(const QString& language);
    Q_INVOKABLE void Confirm();
    void ChangeLanguage();
};

} // namespace corvana
