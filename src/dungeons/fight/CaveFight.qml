pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

// A run: the monster on its dais, the pets before it, and the dynamite at the foot.
Item {
    id: root

    required property DungeonManager fight
    property bool exhausted: false

    signal monsterTapped

    Component.onCompleted: fight.coinSource = taps.target

    Picture {
        anchors.fill: parent
        name: "backgrounds/cave"
        fill: Picture.Crop
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 570
        width: 440
        height: 165
        name: "terrains/cave"
    }
    SquashingPicture {
        x: taps.target.x
        y: taps.target.y
        width: taps.target.width
        height: taps.target.height
        transformOrigin: Item.Bottom
        scale: root.fight.monsterEffects.presence
        opacity: scale
        sprite: root.fight.monster
        name: root.fight.monsterPicture
        breathing: !root.fight.timedOut
    }
    Row {
        id: pack

        anchors.horizontalCenter: parent.horizontalCenter
        y: 712
        visible: !notice.visible
        spacing: 24

        Repeater {
            model: root.fight.pets.length

            Picture {
                required property int index

                y: index === 1 ? 14 : 0
                name: root.fight.pets[index].picture
                size: 100
            }
        }
    }
    // The pets pounce with every hit.
    SequentialAnimation {
        id: pounce

        NumberAnimation { target: pack; property: "y"; to: 690; duration: 70; easing.type: Easing.OutQuad }
        NumberAnimation { target: pack; property: "y"; to: 712; duration: 130; easing.type: Easing.InQuad }
    }
    Connections {
        function onHit() {
            pounce.restart();
        }

        target: root.fight.monster
    }
    DungeonClickHandler {
        id: taps

        anchors.fill: parent
        onTapped: root.monsterTapped()
    }
    FloatingTexts {
        x: root.width / 2
        y: 470
        spawner: root.fight.textSpawner
    }
    CaveFightStatus {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        fight: root.fight
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 848
        spacing: 26

        Repeater {
            model: root.fight.itemHolder

            IconButton {
                id: stick

                required property DynamiteItem row

                objectName: "dynamite" + row.percent
                visible: row.shown
                tone: "purple"
                icon: "icons/dynamite" + row.percent
                size: 82
                dimmed: root.fight.timedOut || root.exhausted
                onClicked: row.CreateDynamite()

                Badge {
                    objectName: "counter"
                    visible: true
                    text: stick.row.counter
                    tone: "green"
                    size: Theme.fontBody
                }
            }
        }
    }
    Well {
        id: notice

        objectName: "runNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 690
        width: 460
        visible: root.fight.timedOut || root.exhausted

        ColumnLayout {
            width: parent.width

            Amount {
                Layout.fillWidth: true
                icon: root.fight.timedOut ? "icons/hourglass" : "items/8011"
                text: Words.of(root.fight.timedOut ? "Game.YouLost" : "Dungeon.Cave.NoEnergy")
                color: Theme.bad
                size: Theme.fontTitle
            }
            Label {
                Layout.fillWidth: true
                phrase: root.fight.timedOut ? "Dungeon.Cave.TimeOutHint" : "Dungeon.Cave.NoEnergyHint"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
