pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// One of the two strips that a window of another shape leaves beside the stage: wallpaper behind a gold edge.
Item {
    id: root

    required property Item around
    // Right of the stage or below it, rather than left or above.
    property bool far: false
    readonly property bool beside: around.x > around.y
    readonly property real stageEnd: Math.floor(beside ? around.x + around.width * around.scale : around.y + around.height * around.scale)

    x: far && beside ? stageEnd : 0
    y: far && !beside ? stageEnd : 0
    width: beside && !far ? around.x : Window.width - x
    height: !beside && !far ? around.y : Window.height - y
    clip: true

    TiledPicture {
        anchors.fill: parent
        name: "scenes/wallpaper"
        tileWidth: Math.round(240 * root.around.scale)
        tileHeight: tileWidth
    }
    Edge {
        thickness: 22
        color: Theme.veil
    }
    Edge {
        thickness: 12
        color: Theme.ink
    }
    Edge {
        thickness: 9
        color: Theme.tones.gold[1]
    }
    Edge {
        thickness: 5
        color: Theme.tones.gold[0]
    }
    Edge {
        thickness: 3
        color: Theme.ink
    }

    component Edge: Rectangle {
        required property real thickness

        x: root.far ? 0 : root.width - width
        y: root.far ? 0 : root.height - height
        width: root.beside ? Math.round(thickness * root.around.scale) : root.width
        height: root.beside ? root.height : Math.round(thickness * root.around.scale)
    }
}
