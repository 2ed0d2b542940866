pragma ComponentBehavior: Bound

import QtQuick
import Corvana.Kit
import Corvana.Core

// Five levels around the present one; a skull marks a level that ends in a boss.
Item {
    id: root

    required property Hud hud
    readonly property real step: 62
    readonly property int passed: Math.min(2, hud.level - 1)

    implicitWidth: 4 * step + 44
    implicitHeight: 64

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        x: root.width / 2 - 2 * root.step
        width: 4 * root.step
        height: 14
        tone: "night"
        radius: 4
        lip: 0
        gloss: 0
    }

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        x: root.width / 2 - 2 * root.step
        width: root.passed * root.step
        height: 14
        tone: "green"
        radius: 4
        lip: 0
        gloss: 0
    }

    Repeater {
        model: 5

        Plate {
            id: stop

            required property int index
            readonly property int ahead: index - root.passed
            readonly property int level: root.hud.level + ahead
            readonly property bool current: ahead === 0
            readonly property bool boss: ahead >= 0 && root.hud.EndsInBoss(level)

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: (index - 2) * root.step
            width: current ? 66 : 42
            height: current ? 64 : 42
            tone: current ? "gold" : ahead < 0 ? "green" : boss ? "red" : "frame"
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
