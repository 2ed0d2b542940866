#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Presents the server's event, and brings its monster onto the main screen.
class OpenEvents : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString titleText READ TitleText CONSTANT)
    Q_PROPERTY(QString descText READ DescText CONSTANT)
    Q_PROPERTY(QString logo READ Logo CONSTANT)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)

public:
    OpenEvents();

    Q_INVOKABLE void HandleEvent();

private:
    static QString TitleText();
    static QString DescText();
    static QString Logo();
    static QString TimerText();
};

} // namespace corvana
