pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// A picture repeated over the item and shifted by `offset`, which counts in tiles.
Item {
    id: root

    property string name
    property real tileWidth: width
    property real tileHeight: height
    // Tiles in a second.
    property real speedX: 0
    property real speedY: 0
    property bool running: true
    readonly property bool live: running && visible
    // How long it has been drifting.
    property real seconds
    readonly property point offset: Qt.point(speedX * seconds, speedY * seconds)

    clip: true

    Grid {
        x: -Math.round((root.offset.x - Math.floor(root.offset.x)) * root.tileWidth)
        y: -Math.round((root.offset.y - Math.floor(root.offset.y)) * root.tileHeight)
        columns: root.tileWidth > 0 ? Math.ceil(root.width / root.tileWidth) + 1 : 1

        Repeater {
            model: root.tileWidth > 0 && root.tileHeight > 0 ? (Math.ceil(root.width / root.tileWidth) + 1) * (Math.ceil(root.height / root.tileHeight) + 1) : 0

            Picture {
                width: root.tileWidth
                height: root.tileHeight
                name: root.name
                fill: Picture.Stretch
            }
        }
    }
}
