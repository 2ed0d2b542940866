/*
 * A panel is bound to one cave at construction and owns the board that its download fills.
 */
#pragma once

#include "shell/panels/PanelOpen.h"
#include "social/leaderboard/Leaderboard.h"

namespace corvana {

/// The leaderboard of one cave.
class OpenDungeonRanking : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(int caveLevel MEMBER currentLevel CONSTANT)
    Q_PROPERTY(corvana::Leaderboard* board READ Board CONSTANT)

public:
    explicit OpenDungeonRanking(int caveLevel) : currentLevel(caveLevel) {}

    void Init() override;

private:
    // Points into the panel itself, so the board must not be used after the panel is gone.
    Leaderboard* Board() { return &dungeonRankingDownload; }

    int currentLevel;
    Leaderboard dungeonRankingDownload;
};

} // namespace corvana
