import QtQuick
import Corvana.Kit

// A small pill with a word on it.
Plate {
    id: root

    property alias text: word.text
    property alias phrase: word.phrase
    property alias value: word.value
    property real size: Theme.fontSmall

    implicitWidth: Math.max(implicitHeight, word.implicitWidth + size)
    implicitHeight: Math.round(size * 1.4 + 6)
    tone: "red"
    radius: height * 0.42
    outline: 2
    lip: 2

    Heading {
        id: word

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        width: Math.min(implicitWidth, root.width - 6)
        size: root.size
    }
}
