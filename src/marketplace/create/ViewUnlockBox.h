#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Sells a longer duration for offers. It takes the rubies; the opener does the unlocking.
class ViewUnlockBox : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString descrition READ Descrition CONSTANT)
    Q_PROPERTY(QString costText READ CostText CONSTANT)

public:
    ViewUnlockBox(int hours, int rubies);

    Callback<> onUnlock;

    Q_INVOKABLE void HandleUnlock();

private:
    QString Descrition() const;
    QString CostText() const;

    const int hours_;
    const int cost;
};

} // namespace corvana
