pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Events

// The points that a milestone asks for, its reward with the bonuses, and its button.
Tile {
    id: root

    required property AORewardItem row

    objectName: "milestone"
    height: 96
    tone: row.claimed ? "mint" : row.reached ? "lemon" : "paper"
    padding: 8

    RowLayout {
        anchors.fill: parent
        spacing: 4

        Column {
            Layout.rightMargin: 4
            spacing: 2

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "icons/starGold"
                gray: !root.row.reached
                size: 40
            }
            Bar {
                width: 72
                height: 26
                fill: root.row.progress
                text: root.row.scoreText
            }
        }
        ItemCell {
            size: 74
            look: root.row.reward
            checked: root.row.claimed
        }
        Glyph {
            shape: "plus"
            size: 18
            color: Theme.gold
        }
        Repeater {
            model: root.row.bonuses

            ItemCell {
                required property var modelData

                size: 60
                look: modelData
                checked: root.row.bonusClaimed
            }
        }
        Item {
            Layout.fillWidth: true
        }
        GameButton {
            objectName: "claim"
            implicitWidth: 124
            implicitHeight: 52
            enabled: root.row.reached
            tone: root.row.claimed ? "green" : "orange"
            phrase: root.row.claimed ? "UI.GetMore" : "UI.Claim"
            onClicked: root.row.Claim()
        }
    }
}
