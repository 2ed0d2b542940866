import QtQuick
import Corvana.Kit

// An on-off switch. It only shows `checked`; its owner flips that on a click.
Pressable {
    id: root

    property bool checked: false

    implicitWidth: 84
    implicitHeight: 44

    Plate {
        anchors.fill: parent
        anchors.margins: 3
        tone: root.checked ? "green" : "well"
        radius: height / 2
        lip: -3
        gloss: 0
    }
    Plate {
        x: root.checked ? root.width - width : 0
        width: height
        height: root.height
        tone: root.checked ? "paper" : "gray"
        radius: height / 2
        lip: 4

        Behavior on x {
            NumberAnimation {
                duration: 110
            }
        }
    }
}
