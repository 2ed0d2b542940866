import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social
import Corvana.Dungeons

MainPanel {
    id: root

    required property OpenDungeonRanking panel

    titlePhrase: "Dungeon.Ranking"
    icon: "icons/trophy"

    Amount {
        objectName: "caveLevel"
        Layout.alignment: Qt.AlignHCenter
        icon: "icons/dungeon"
        text: Words.withValue("Dungeon.Cave.Level2", root.panel.caveLevel)
        size: Theme.fontHeading
    }
    LeaderboardView {
        board: root.panel.board
        scoreIcon: "icons/trophy"
        levelPhrase: "Game.Level"
        emptyPhrase: "Dungeon.RankingEmpty"
    }
}
