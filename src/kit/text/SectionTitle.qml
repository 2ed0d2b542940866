import QtQuick
import Corvana.Kit

// A heading between two rules.
Item {
    id: root

    property alias text: heading.text
    property alias phrase: heading.phrase
    property alias value: heading.value
    property alias size: heading.size
    property alias color: heading.color

    component Rule: Plate {
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        tone: Theme.isOnLight(parent) ? "sand" : "well"
        outline: 0
        lip: 0
        gloss: 0
    }

    implicitWidth: heading.implicitWidth + 80
    implicitHeight: heading.implicitHeight + 4

    Rule {
        width: Math.max(0, heading.x - Theme.gap)
    }
    Heading {
        id: heading

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
    }
    Rule {
        anchors.right: parent.right
        width: Math.max(0, heading.x - Theme.gap)
    }
}
