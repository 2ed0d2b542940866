import QtQuick
import Corvana.Kit

// Turns without end.
Effect {
    id: root

    property real duration: 2
    property int direction: 1

    NumberAnimation {
        target: root.target
        property: "rotation"
        running: root.live
        loops: Animation.Infinite
        from: 0
        to: 360 * root.direction
        duration: root.duration * 1000
    }
}
