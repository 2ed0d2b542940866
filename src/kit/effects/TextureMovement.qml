import QtQuick
import Corvana.Kit

// A tiled picture that drifts by one tile, rests, and starts again.
TiledPicture {
    id: root

    property real pauseDuration: 1
    readonly property real lap: 1 / Math.max(Math.abs(speedX), Math.abs(speedY), 0.0001)

    speedX: -0.05
    speedY: -0.05

    SequentialAnimation on seconds {
        running: root.live
        loops: Animation.Infinite

        NumberAnimation {
            from: 0
            to: root.lap
            duration: root.lap * 1000
        }
        PropertyAction {
            value: 0
        }
        PauseAnimation {
            duration: root.pauseDuration * 1000
        }
    }
}
