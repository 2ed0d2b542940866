import QtQuick
import Corvana.Kit

// Makes its children a button: it takes clicks and dips while it is held.
MouseArea {
    id: root

    property real scaleFactor: 0.95

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: press.factor
        yScale: press.factor
    }

    VisualButton {
        id: press

        pressed: root.pressed
        scaleFactor: root.scaleFactor
    }
}
