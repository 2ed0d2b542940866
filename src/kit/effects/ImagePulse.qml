import QtQuick
import Corvana.Kit

// Swells and shrinks without end, and goes back to its size when stopped.
Effect {
    id: root

    property real scaleFactor: 1.05
    property real duration: 1
    property real pauseDuration: 0
    property int ease: Easing.InOutQuad
    property real phase

    Component.onCompleted: Kit.AddTransform(target, swell)

    Scale {
        id: swell

        origin.x: root.target ? root.target.width / 2 : 0
        origin.y: root.target ? root.target.height / 2 : 0
        xScale: root.live ? 1 + (root.scaleFactor - 1) * root.phase : 1
        yScale: xScale
    }
    SequentialAnimation on phase {
        running: root.live
        loops: Animation.Infinite

        NumberAnimation {
            from: 0
            to: 1
            duration: root.duration * 500
            easing.type: root.ease
        }
        NumberAnimation {
            to: 0
            duration: root.duration * 500
            easing.type: root.ease
        }
        PauseAnimation {
            duration: root.pauseDuration * 1000
        }
    }
}
