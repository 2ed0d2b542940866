pragma ComponentBehavior: Bound

import QtQuick
import Corvana.Kit
import Corvana.Core

// The present level between the two before it and the two ahead; a skull marks a level that ends in a boss.
Item {
    id: root

    required property Hud hud
    readonly property real step: 62

    implicitWidth: 4 * step + 44
    implicitHeight: 64

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        x: root.width / 2
        width: 2 * root.step
        height: 14
        tone: "night"
        radius: 4
        lip: 0
        gloss: 0
    }

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        x: root.width / 2 - width
        width: Math.min(2, root.hud.level - 1) * root.step
        height: 14
        tone: "green"
        radius: 4
        lip: 0
        gloss: 0
    }

    Repeater {
        model: [-2, -1, 1, 2, 0]

        Plate {
            id: stop

            required property int modelData
            readonly property int level: root.hud.level + modelData
            readonly property bool current: modelData === 0
            readonly property bool boss: modelData >= 0 && root.hud.EndsInBoss(level)

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: modelData * root.step
            width: current ? 66 : 42
            height: current ? 64 : 42
            visible: level >= 1
            tone: current ? "gold" : modelData < 0 ? "green" : boss ? "red" : "frame"
            radius: current ? 20 : 21
            lip: current ? 5 : 3

            Heading {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                maxWidth: stop.width - 8
                visible: stop.current || !stop.boss
                text: stop.level
                size: stop.current ? 32 : 17
            }

            Picture {
                x: stop.current ? stop.width - 19 : 6
                y: stop.current ? -7 : 4
                visible: stop.boss
                name: "icons/skull"
                size: stop.current ? 26 : 30
            }
        }
    }
}
