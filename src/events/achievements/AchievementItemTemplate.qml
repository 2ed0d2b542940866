import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Events

Tile {
    id: root

    required property AchievementItem row

    objectName: "achievement" + row.kind
    height: 104
    padding: 8
    tone: row.canCollect ? "lemon" : "paper"

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ItemCell {
            size: 80
            picture: "achievements/" + root.row.kind
            color: Theme.tones[root.row.stars === root.row.maxStars ? "gold" : "purple"][1]
            scaleFactor: 1
        }
        ColumnLayout {
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: root.row.itemName
                bold: true
                wrap: false
                fit: true
            }
            StarRow {
                count: root.row.stars
                maxStar: root.row.maxStars
                size: 26
            }
            Bar {
                objectName: "progress"
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                fill: root.row.progress
                text: root.row.progressValue
                tone: root.row.progress < 1 ? "blue" : "green"
            }
        }
        GameButton {
            objectName: "collect"
            Layout.preferredWidth: 104
            Layout.preferredHeight: 66
            phrase: "UI.Claim"
            price: root.row.rewardValue
            priceIcon: "icons/rubby"
            enabled: root.row.canCollect
            onClicked: root.row.HandleCollect(mapToItem(null, width / 2, height / 2))
        }
    }
}
