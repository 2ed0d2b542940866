import QtQuick
import Corvana.Kit

// Makes its children a button: it takes clicks and dips while it is held.
Item {
    id: root

    property alias scaleFactor: press.scaleFactor
    readonly property alias pressed: area.pressed

    signal clicked

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: press.factor
        yScale: press.factor
    }

    VisualButton {
        id: press

        pressed: area.pressed
    }
    MouseArea {
        id: area

        // The area keeps its size while the button dips, or a click near the edge would be lost.
        anchors.centerIn: parent
        width: root.width / press.factor
        height: root.height / press.factor
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
