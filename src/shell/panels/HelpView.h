#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Explains the panel whose help button was pressed.
class HelpView : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString value MEMBER value NOTIFY changed)

public:
    /// Opens a new help panel with the phrase of that key.
    static void Show(const QString& key);

    using PanelOpen::Init;
    void Init(const QString& text);

private:
    QString value;
};

} // namespace corvana
