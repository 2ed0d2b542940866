/*
 * Declares a panel that fetches the ranking in Init and exposes it to QML.
 */
#pragma once

#include "shell/panels/PanelOpen.h"
#include "social/leaderboard/Leaderboard.h"

namespace corvana {

/// The merge event's leaderboard.
class OpenWARanking : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Leaderboard* leaderboard READ GetLeaderboard CONSTANT)

public:
    static constexpr auto leaderboardUrl = "v1/WA/GetLeaderboard.php";

    void Init() override;

private:
    Leaderboard* GetLeaderboard() { return &leaderboard_; }

    // Held by value, so the pointer given to QML is valid as long as the panel.
    Leaderboard leaderboard_;
};

} // namespace corvana
