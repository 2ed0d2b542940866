#pragma once

#include "economy/shortage/ResourcePicker.h"

namespace corvana {

/// Spends warp stones against a running timer; the opener shortens the timer.
///
///     PanelManager::Instance->Open<ViewSelectTimeStone>(secondsLeft)->onSelected.Set(this, [this](int minutes) {...});
class ViewSelectTimeStone : public corvana::ResourcePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString timeNeed READ TimeNeed NOTIFY changed)

public:
    explicit ViewSelectTimeStone(int secondsLeft);

    /// Gets the minutes of the stones that have left the backpack, which may be none or more than the timer needs.
    Callback<int> onSelected;

    Q_INVOKABLE void HandleUse();

private:
    QString TimeNeed() const;
    void CountDown();

    int expectedTime = 0;
};

} // namespace corvana
