import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

// The map or a run, under a bar with the way back, the energy and the coins.
Item {
    id: root

    required property DungeonPanel map
    required property DungeonManager fight
    required property ResourceSpawner spawner

    signal monsterTapped

    Component.onCompleted: spawner.dungeonCoinTarget = coin

    CaveMap {
        anchors.fill: parent
        visible: !root.fight.shown
        map: root.map
    }
    CaveFight {
        anchors.fill: parent
        visible: root.fight.shown
        fight: root.fight
        exhausted: root.map.exhausted
        onMonsterTapped: root.monsterTapped()
    }
    Plate {
        x: -8
        y: -30
        width: root.width + 16
        height: 114
        tone: "indigo"
        radius: 22
        outline: 3
        lip: 6
        gloss: 0

        MouseArea {
            anchors.fill: parent
        }
    }
    IconButton {
        objectName: "back"
        x: 10
        y: 9
        tone: "red"
        glyph: "left"
        size: 60
        onClicked: root.map.Back()
    }
    Heading {
        x: 78
        y: 9
        width: 140
        height: 58
        text: root.fight.shown ? Words.withValue("Dungeon.Cave.Level", root.fight.caveLevel) : Words.of("Dungeon.Title")
        color: Theme.gold
        size: Theme.fontLarge
        horizontalAlignment: Text.AlignLeft
    }
    StatChip {
        x: 224
        y: 11
        width: 168
        height: 54
        icon: "items/8011"

        Label {
            objectName: "energy"
            anchors.verticalCenter: parent.verticalCenter
            x: 52
            width: parent.width - x - 4
            text: root.map.dungeonEnergyText
            tagged: true
            bold: true
            size: root.map.rested ? Theme.fontHeading : 17
            horizontalAlignment: Text.AlignLeft
        }
    }
    StatChip {
        objectName: "coins"
        x: 400
        y: 11
        width: 130
        height: 54
        icon: "icons/dungeonCoin"
        text: root.map.coins
        size: Theme.fontHeading

        Item {
            id: coin

            width: 52
            height: parent.height
        }
    }
}
