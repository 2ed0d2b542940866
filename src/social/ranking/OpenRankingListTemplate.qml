import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

MainPanel {
    id: root

    required property OpenRankingList panel

    titlePhrase: "Ranking.Title"
    icon: "icons/trophy"

    ColumnLayout {
        spacing: 0

        TabStrip {
            Layout.fillWidth: true
            model: root.panel.tabs
            tabs: [
                { icon: "icons/power", phrase: "Ranking.Power" },
                { icon: "icons/points", phrase: "Ranking.Points" },
                { icon: "icons/skull", phrase: "Ranking.Kills" }
            ]
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 12

            ListPane {
                id: scrollRect

                readonly property real scrolledBy: view.contentY - view.originY

                objectName: "places"
                anchors.fill: parent
                spacing: 6
                model: root.panel.list.rows
                status: root.panel.list.message
                onScrolledByChanged: root.panel.download.OnScroll(scrolledBy)

                delegate: RankingItemTemplate {
                    objectName: "place" + rank
                    width: ListView.view.width
                }
            }
        }
    }
    RankingItemTemplate {
        objectName: "you"
        Layout.fillWidth: true
        row: root.panel.download.rankingItemYou
    }
}
