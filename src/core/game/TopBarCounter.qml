import QtQuick
import Corvana.Kit

// One amount in the top bar.
Item {
    id: root

    property alias icon: picture.name
    property alias text: number.text
    // Where flying icons land.
    readonly property Item target: picture

    implicitWidth: 138
    implicitHeight: 36

    Plate {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        tone: "night"
        radius: 15
        outline: 0
        lip: -2
        gloss: 0
    }

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        size: 40
    }

    Heading {
        id: number

        x: 40
        width: root.width - x - 8
        height: root.height
        size: 20
    }
}
