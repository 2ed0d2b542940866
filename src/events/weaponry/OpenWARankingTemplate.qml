import QtQuick
import Corvana.Shell
import Corvana.Social
import Corvana.Events

MainPanel {
    id: root

    required property OpenWARanking panel

    titlePhrase: "WA.Ranking"
    icon: "icons/trophy"

    LeaderboardView {
        board: root.panel.leaderboard
        scoreIcon: "icons/starGold"
        emptyPhrase: "WA.RankingEmpty"
    }
}
