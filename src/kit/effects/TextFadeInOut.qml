import QtQuick
import Corvana.Kit

// Blinks slowly.
Effect {
    id: root

    SequentialAnimation {
        running: root.live
        loops: Animation.Infinite
        onStopped: root.target.opacity = 1

        NumberAnimation {
            target: root.target
            property: "opacity"
            to: 0.2
            duration: 900
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: root.target
            property: "opacity"
            to: 1
            duration: 900
            easing.type: Easing.InOutQuad
        }
    }
}
