pragma ComponentBehavior: Bound

import QtQuick
import Corvana.Kit

// Stars that circle round a knocked-out monster's head.
Item {
    id: root

    property real turn

    Repeater {
        model: 4

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (root.turn + index / 4)

            x: Math.round(70 * Math.cos(angle) - width / 2)
            y: Math.round(16 * Math.sin(angle) - height / 2)
            name: "icons/starGold"
            size: 36
            scale: 0.8 + 0.2 * Math.sin(angle)
        }
    }

    NumberAnimation on turn {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: 2400
    }
}
