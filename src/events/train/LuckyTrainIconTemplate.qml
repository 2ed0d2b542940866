import QtQuick
import Corvana.Kit
import Corvana.Events

// A prize on the ring. It lights up as the train passes, and stays lit when it has won.
Item {
    id: root

    required property LuckyTrainIcon row
    property bool won: false
    property real flash: 0
    readonly property real light: won ? 1 : flash

    z: won ? 2 : flash
    scale: won ? 1.22 : 1 + 0.12 * flash

    Connections {
        target: root.row

        function onFlashed() {
            fading.restart();
        }
    }
    NumberAnimation {
        id: fading

        target: root
        property: "flash"
        from: 1
        to: 0
        duration: 400
    }
    Plate {
        anchors.fill: parent
        anchors.margins: -6
        opacity: root.light
        color: root.won ? Theme.gold : Theme.white
        radius: 20
        outline: 0
        lip: 0
    }
    ItemCell {
        size: root.width
        look: root.row.look
        scaleFactor: 1
    }
    Picture {
        x: root.width - 34
        y: -16
        name: "icons/sparkle"
        size: 50
        opacity: root.light
    }
}
