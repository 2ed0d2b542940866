import QtQuick
import Corvana.Kit
import Corvana.Events

// A tile that pops up, glides from cell to cell and pulses when it grows.
Item {
    id: root

    required property CellItem row
    required property real pitch
    readonly property var tones: ["paper", "mint", "green", "teal", "blue", "purple", "pink", "red", "bronze", "silver", "gold", "indigo"]

    objectName: "tile"
    x: row.gridPosition.x * pitch
    y: row.gridPosition.y * pitch
    width: pitch
    height: pitch

    Behavior on x {
        NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
    }
    Behavior on y {
        NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
    }
    NumberAnimation on scale {
        from: 0.3
        to: 1
        duration: 180
        easing.type: Easing.OutBack
    }

    Plate {
        anchors.fill: parent
        anchors.margins: 4
        tone: root.tones[Math.min(root.row.level, root.tones.length) - 1]
        radius: 18
        lip: 5
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -5
        name: root.row.image
        size: Math.round(root.width * 0.7)
    }
    Heading {
        x: root.width - width - 9
        y: root.height - height - 8
        text: root.row.levelText
        size: Theme.fontLarge
    }
    SequentialAnimation {
        id: pulse

        NumberAnimation { target: root; property: "scale"; to: 1.2; duration: 150 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 150 }
    }
    Connections {
        function onMerged() {
            pulse.restart();
        }

        target: root.row
    }
}
