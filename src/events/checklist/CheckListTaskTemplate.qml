import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Events

Tile {
    id: root

    required property CheckListTask row

    objectName: "task"
    height: 80
    padding: 7
    tone: row.claimed ? "mint" : row.canClaim ? "lemon" : "paper"

    RowLayout {
        anchors.fill: parent
        spacing: 8

        Picture {
            name: root.row.icon
            size: 54
        }
        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: root.row.title
                bold: true
                muted: root.row.claimed
                wrap: false
                fit: true
            }
            RowLayout {
                visible: !root.row.claimed
                spacing: 6

                Bar {
                    objectName: "progress"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 26
                    fill: root.row.progress
                    text: root.row.progressValue
                    tone: root.row.canClaim ? "green" : "blue"
                }
                Amount {
                    objectName: "taskPoints"
                    Layout.preferredWidth: 62
                    icon: "icons/starGold"
                    text: root.row.pointsValue
                    size: Theme.fontBody
                }
            }
        }
        GameButton {
            objectName: "claimTask"
            Layout.preferredWidth: 116
            Layout.preferredHeight: 52
            visible: !root.row.claimed
            enabled: root.row.canClaim
            phrase: root.row.canClaim ? "UI.Claim" : "CheckList.InProgress"
            onClicked: root.row.HandleGetReward()
        }
        Glyph {
            objectName: "claimed"
            Layout.rightMargin: 34
            visible: root.row.claimed
            shape: "check"
            size: 48
            color: Theme.good
        }
    }
}
