pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Economy

// An upgrade card. All of its face but the buttons opens the explanation.
Tile {
    id: root

    required property ManagerItem row
    readonly property IncomeCard income: row as IncomeCard

    objectName: row.kind
    padding: 6
    tone: row.priced ? "paper" : "lemon"

    Pressable {
        objectName: "info"
        width: parent.width
        height: buy.y
        onClicked: root.row.ShowInfo()

        Plate {
            id: stage

            width: parent.width
            height: 78
            tone: root.row.padlock ? "indigo" : root.income ? "teal" : "blue"
            radius: 11
            outline: 2
            lip: 0
            gloss: 0
            glow: 0.5

            Picture {
                id: picture

                anchors.centerIn: parent
                name: root.row.sprite
                size: 70
            }
            Picture {
                objectName: "padlock"
                x: 3
                y: 4
                visible: root.row.padlock
                name: "icons/padlock"
                size: 30
            }
            Tag {
                objectName: "count"
                x: 4
                y: 4
                visible: !root.row.padlock
                tone: "gold"
                text: root.row.count
            }
            Picture {
                x: parent.width - width - 4
                y: 4
                name: "icons/info"
                size: 24
            }
        }
        Label {
            y: stage.height + 3
            width: parent.width
            height: 22
            text: root.row.name
            size: Theme.fontSmall
            bold: true
            wrap: false
            fit: true
            horizontalAlignment: Text.AlignHCenter
        }
        Plate {
            id: effectBed

            y: stage.height + 25
            width: parent.width
            height: 24
            tone: "well"
            radius: 9
            outline: 0
            lip: 0
            gloss: 0
        }
        Heading {
            objectName: "effect"
            anchors.centerIn: effectBed
            maxWidth: effectBed.width - 6
            text: root.row.effect
            tagged: true
            size: 16
            color: root.row.padlock ? Theme.textMuted : Theme.gold
        }
    }
    Optional {
        active: (root.income?.collectValue ?? "") !== ""

        GameButton {
            objectName: "collect"
            x: 8
            y: 47
            width: parent.width - 16
            height: 34
            tone: "gold"
            price: root.income.collectValue
            priceIcon: root.income.collectIcon
            size: Theme.fontBody
            onClicked: root.income.CollectButton(mapToItem(null, width / 2, height / 2))

            ImagePulseDelayed {}
        }
    }
    GameButton {
        id: buy

        objectName: "buy"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 43
        enabled: root.row.buyable
        price: root.row.buyPrice
        priceIcon: root.row.priced ? "icons/dollar" : ""
        onClicked: root.row.Buy()
    }
    NumberAnimation {
        id: cheer

        target: picture
        property: "scale"
        from: 1.3
        to: 1
        duration: 300
        easing.type: Easing.OutBack
    }
    Connections {
        function onBought() {
            cheer.restart();
        }

        target: root.row
    }
}
