import QtQuick
import Corvana.Kit

// An effect that shifts its target without disturbing its anchors or its place in a layout.
Effect {
    id: root

    property real shiftX: 0
    property real shiftY: 0

    Component.onCompleted: Kit.AddTransform(target, shift)

    Translate {
        id: shift

        x: root.shiftX
        y: root.shiftY
    }
}
