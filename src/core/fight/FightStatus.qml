import QtQuick
import Corvana.Kit
import Corvana.Core

// The monster's name and hit points, over the count of the level's monsters or the boss's countdown.
Item {
    id: root

    required property Hud hud
    required property MonsterLogic fight

    implicitWidth: 310
    implicitHeight: 112

    Heading {
        objectName: "monsterName"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 36
        maxWidth: 360
        text: root.hud.monsterName
        color: root.hud.boss ? Theme.gold : Theme.text
        size: Theme.fontLarge
    }

    Bar {
        objectName: "hitPoints"
        x: 8
        y: 38
        width: root.width - 8
        height: 34
        tone: "red"
        icon: "icons/heart"
        fill: root.fight.hitPointShare
        text: root.fight.hitPoints

        Behavior on fill {
            NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
        }
    }

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: count.width + 26
        height: 30
        visible: !root.hud.boss
        tone: "indigo"
        radius: 15
        outline: 2
        lip: 2
        gloss: 0

        Amount {
            id: count

            objectName: "subLevel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            icon: "icons/skull"
            iconSize: 20
            text: root.hud.subLevel
            size: 16
        }
    }

    Bar {
        objectName: "bossTimer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 200
        height: 28
        visible: root.hud.boss
        tone: fill > 0.2 ? "gold" : "red"
        icon: "icons/hourglass"
        fill: root.fight.bossTimeShare
        text: root.fight.bossTime
    }
}
