#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Asks for a rating, and thanks the player with rubies.
class ViewRate : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString reward READ Reward CONSTANT)

public:
    static constexpr int RewardRubies = 5;

    Q_INVOKABLE void HandleYes();
    Q_INVOKABLE void HandleNo();
    void OpenRatePage();

private:
    static QString Reward() { return QString::number(RewardRubies); }
};

} // namespace corvana
