import QtQuick
import Corvana.Kit

// The time that is left, on a dark pill with a clock.
Plate {
    id: root

    property alias text: amount.text
    property alias icon: amount.icon
    property alias textColor: amount.color
    property real size: Theme.fontBody

    // In steps, so that the pill does not twitch with the width of the digits.
    implicitWidth: Math.ceil((amount.implicitWidth + 22) / 16) * 16
    implicitHeight: Math.round(size * 1.9)
    tone: "night"
    radius: height / 2
    outline: 2
    lip: 0
    gloss: 0

    Amount {
        id: amount

        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        icon: "icons/time"
        size: root.size
    }
}
