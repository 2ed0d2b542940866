import QtQuick
import Corvana.Kit

// What the effects share: they move their parent, and those that loop rest while it is out of sight.
Item {
    property Item target: parent
    property bool running: true
    readonly property bool live: running && target !== null && target.visible

    // So that a layout or a positioner gives it no room.
    visible: false
}
