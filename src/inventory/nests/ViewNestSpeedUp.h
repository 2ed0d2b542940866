/*
 * Shows QML the egg in a nest with its remaining time and ruby price, and takes the player's
 * choice of how to shorten the wait. The look and the rarity are constant, so the constructor has
 * to fill them, while the other properties are read again at each changed.
 */
#pragma once

#include "inventory/nests/Nest.h"
#include "kit/ItemLook.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Shortens an egg's hatching for rubies, an ad or warp stones.
class ViewNestSpeedUp : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook look MEMBER look_ CONSTANT)
    Q_PROPERTY(QString rarity MEMBER RarityText CONSTANT)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY changed)
    Q_PROPERTY(QString timeRubies READ TimeRubies NOTIFY changed)
    Q_PROPERTY(QString valueRubies READ ValueRubies NOTIFY changed)
    Q_PROPERTY(bool hasTimeStone READ HasTimeStone NOTIFY changed)

public:
    static constexpr int AdMinutes = 30;

    explicit ViewNestSpeedUp(Nest& record);

    Q_INVOKABLE void HandleRubies();
    Q_INVOKABLE void HandleAd();
    Q_INVOKABLE void UseTimeStone();
    void OnTimeSelected(int minutes);
    void HandleClose() override { Close(); }

private:
    QString TimeText() const;
    QString TimeRubies() const;
    QString ValueRubies() const;
    static bool HasTimeStone();

    // Refers to the caller's record, so a new hatchingTime takes effect there; the record must
    // outlive this panel.
    Nest& nest;
    ItemLook look_;
    QString RarityText;
};

} // namespace corvana
