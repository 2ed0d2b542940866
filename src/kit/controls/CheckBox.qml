import QtQuick
import Corvana.Kit

// A box with a tick and a caption. It only shows `checked`; its owner flips that on a click.
Pressable {
    id: root

    property bool checked: false
    property alias text: label.text
    property alias phrase: label.phrase

    implicitWidth: box.width + (text === "" ? 0 : Theme.gap + label.implicitWidth)
    implicitHeight: Math.max(box.height, label.implicitHeight)
    scaleFactor: 0.98

    Plate {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        tone: root.checked ? "green" : "paper"
        radius: 11
        lip: root.checked ? 3 : -3

        Glyph {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            shape: root.checked ? "check" : ""
        }
    }
    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: box.width + Theme.gap
        width: root.width - x
    }
}
