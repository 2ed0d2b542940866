import QtQuick
import Corvana.Kit

// Bobs up, or to the right, by a share of the target's own size.
Displacement {
    id: root

    property real duration: 1
    property real movementPercentage: 0.1
    property bool verticalMovement: true
    property bool movingPositive: true
    property real phase
    readonly property real share: movingPositive ? phase * movementPercentage : 0

    function stopAnimation() {
        running = false;
    }

    shiftX: target && !verticalMovement ? target.width * share : 0
    shiftY: target && verticalMovement ? -target.height * share : 0

    SequentialAnimation on phase {
        running: root.live
        loops: Animation.Infinite

        NumberAnimation {
            to: 1
            duration: root.duration * 500
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            to: 0
            duration: root.duration * 500
            easing.type: Easing.InOutQuad
        }
    }
}
