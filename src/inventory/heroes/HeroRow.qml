import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Inventory

// A hero's portrait, level and stats, and the button that buys the next level.
Tile {
    id: root

    required property HeroesItem row
    readonly property bool owned: row.level > 0

    // Plain dark digits: outlined ones run together at this size.
    component Stat: RowLayout {
        property alias icon: picture.name
        property alias text: number.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 4

        Picture {
            id: picture

            size: 24
        }
        Label {
            id: number

            Layout.fillWidth: true
            size: 16
            bold: true
            wrap: false
            fit: true
        }
    }

    objectName: "hero" + row.heroId
    // The heroes panel keeps a place of this height for each row.
    implicitHeight: 114
    padding: 8
    color: row.background

    Pressable {
        objectName: "open"
        width: buy.x - 4
        height: parent.height
        scaleFactor: root.owned ? 0.98 : 1
        onClicked: root.row.Open()

        Avatar {
            id: portrait

            size: parent.height
            picture: root.row.portrait
            tone: root.owned ? "gold" : "gray"

            Tag {
                objectName: "level"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height + 5
                visible: root.owned
                tone: "purple"
                phrase: "Heroes.Level"
                value: root.row.level
                size: 14
            }
            Picture {
                id: padlock

                objectName: "padlock"
                x: parent.width - width + 4
                y: parent.height - height + 2
                name: "icons/padlock"
                size: 46
                visible: opacity > 0
                Component.onCompleted: opacity = root.owned ? 0 : 1

                ShakeObject {
                    id: shakePadLock

                    duration: 0.5
                    strength: 8
                    onCompleted: fade.start()
                }
                NumberAnimation on opacity {
                    id: fade

                    running: false
                    to: 0
                    duration: 300
                }
            }
        }
        GridLayout {
            x: portrait.width + 8
            width: parent.width - x
            height: parent.height
            columns: 2
            rowSpacing: 0
            columnSpacing: 2

            Heading {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: root.row.name
                size: 19
                horizontalAlignment: Text.AlignLeft
            }
            Stat {
                objectName: "damage"
                icon: "icons/damage"
                text: root.row.stats.damage
            }
            Stat {
                icon: "icons/dps"
                text: root.row.stats.dps
            }
            Stat {
                icon: "icons/critical"
                text: root.row.stats.critical
            }
            Stat {
                icon: "icons/defence"
                text: root.row.stats.defense
            }
        }
    }
    GameButton {
        id: buy

        objectName: "buy"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 70
        enabled: root.row.buyable
        tone: root.row.paidInRubies ? "orange" : "green"
        phrase: root.owned ? "Heroes.LevelUp" : "Heroes.Hire"
        price: root.row.buyPrice
        priceIcon: root.row.coinIcon
        onClicked: root.row.Buy()
    }
    NumberAnimation {
        id: cheer

        target: portrait
        property: "scale"
        from: 1.12
        to: 1
        duration: 250
    }
    Connections {
        function onLevelGained() {
            cheer.restart();
            if (root.row.level === 1)
                shakePadLock.startShake();
        }

        target: root.row
    }
}
