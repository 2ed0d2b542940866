import QtQuick
import Corvana.Kit

// A tiled picture that drifts without end.
TiledPicture {
    id: root

    NumberAnimation on seconds {
        running: root.live
        loops: Animation.Infinite
        from: 0
        to: 100000
        duration: 1000 * to
    }
}
