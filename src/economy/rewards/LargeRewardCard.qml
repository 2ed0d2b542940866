import QtQuick
import Corvana.Kit
import Corvana.Economy

// A reward as a playing card, which lies on its back at `turn` 0 and on its face at 1.
Pressable {
    id: root

    required property RevealedCard card
    property real turn: 1
    readonly property color tint: card.look.color.a > 0 ? card.look.color : Theme.cellBlue
    readonly property string note: card.itemClass + card.effect

    width: 264
    height: 372
    enabled: card.interactable
    onClicked: card.ShowInfo()

    Item {
        anchors.fill: parent
        transform: Scale {
            origin.x: root.width / 2
            xScale: Math.abs(Math.cos(root.turn * Math.PI))
        }

        Plate {
            anchors.fill: parent
            visible: root.turn < 0.5
            tone: "gold"
            radius: 28
            outline: 4
            lip: 8
            gloss: 0

            Plate {
                anchors.fill: parent
                anchors.margins: 14
                anchors.bottomMargin: 20
                tone: "frame"
                radius: 18
                lip: 0
                gloss: 0
                glow: 0.5
            }
            Picture {
                anchors.centerIn: parent
                name: "icons/gift"
                size: 140
            }
        }
        Plate {
            anchors.fill: parent
            visible: root.turn >= 0.5
            color: root.tint
            radius: 28
            outline: 4
            lip: 8
            gloss: 0

            Plate {
                id: stage

                x: 14
                y: 14
                width: parent.width - 28
                height: 246
                topColor: Qt.darker(root.tint, 1.25)
                bottomColor: Qt.lighter(root.tint, 1.15)
                radius: 18
                lip: 0
                gloss: 0
                glow: 0.9

                Glyph {
                    anchors.centerIn: parent
                    shape: "rays"
                    color: Theme.white
                    size: parent.width - 6
                }
                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -8
                    name: root.card.look.picture
                    size: 184
                }
                Picture {
                    objectName: "puzzle"
                    x: 8
                    y: 8
                    visible: root.card.puzzle
                    name: "icons/puzzle"
                    size: 56
                }
            }
            Card {
                x: 14
                y: stage.y + stage.height + 8
                width: stage.width
                height: 84
                padding: 8

                Label {
                    objectName: "name"
                    anchors.fill: parent
                    anchors.topMargin: 14
                    text: root.card.look.name
                    size: Theme.fontHeading
                    bold: true
                    fit: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Tag {
                objectName: "amount"
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.y + stage.height - height + 22
                width: Math.min(stage.width - 16, Math.max(implicitWidth, 116))
                visible: text !== ""
                text: root.card.look.count
                tone: "indigo"
                size: Theme.fontTitle
            }
            Tag {
                objectName: "note"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -16
                visible: root.note !== ""
                text: root.note
                color: root.tint
                size: Theme.fontHeading
            }
        }
    }
}
