import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

Dialog {
    id: root

    required property ViewOffline panel

    titlePhrase: "Offline.Title"
    icon: "icons/sleep"
    closable: false

    Card {
        Layout.fillWidth: true

        Column {
            width: parent.width
            spacing: 12

            Label {
                objectName: "away"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.panel.awayText
            }

            Bar {
                objectName: "paidTime"
                x: 16
                width: parent.width - 20
                height: 32
                tone: "blue"
                icon: "icons/clock"
                model: root.panel.bar
                text: root.panel.paidText
            }

            Grid {
                id: rewards

                readonly property real cellWidth: (width - spacing) / 2

                width: parent.width
                columns: 2
                spacing: Theme.gap

                Reward { objectName: "offlineMoney"; width: rewards.cellWidth; bed: "gold"; icon: "icons/cash"; phrase: "Offline.Money"; text: root.panel.money }
                Reward { objectName: "offlineRubies"; width: rewards.cellWidth; bed: "pink"; icon: "icons/rubby"; phrase: "Offline.Rubies"; text: root.panel.rubies }
                Reward { width: rewards.cellWidth; bed: "gray"; icon: "icons/puzzle"; phrase: "Offline.CommonFragments"; text: root.panel.commonFragments }
                Reward { width: rewards.cellWidth; bed: "purple"; icon: "icons/puzzle"; phrase: "Offline.EpicFragments"; text: root.panel.epicFragments }
            }
        }
    }

    GameButton {
        objectName: "claim"
        Layout.fillWidth: true
        tone: "blue"
        phrase: "Offline.Collect"
        enabled: root.panel.canClaim
        onClicked: root.panel.HandleGet()
    }

    component Reward: Tile {
        property alias bed: plate.tone
        property alias icon: picture.name
        property alias phrase: caption.phrase
        property alias text: amount.text

        height: 88

        Plate {
            id: plate

            width: 64
            height: 64

            Picture {
                id: picture

                x: 7
                y: 5
                size: 50
            }
        }

        Label {
            id: caption

            x: 72
            width: parent.width - x
            height: 28
            muted: true
            fit: true
            size: Theme.fontSmall
        }

        Heading {
            id: amount

            x: 70
            y: 26
            maxWidth: parent.width - x
            size: Theme.fontLarge
        }
    }
}
