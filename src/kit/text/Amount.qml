import QtQuick
import Corvana.Kit

// A picture and a number, side by side.
Item {
    id: root

    property string icon
    property alias text: number.text
    property alias color: number.color
    property real size: Theme.fontHeading
    property real iconSize: Math.round(size * 1.45)
    property int horizontalAlignment: Text.AlignHCenter
    readonly property real iconRoom: icon === "" ? 0 : iconSize + 3

    implicitWidth: iconRoom + number.implicitWidth
    implicitHeight: Math.max(icon === "" ? 0 : iconSize, number.implicitHeight)

    Picture {
        id: picture

        readonly property real spare: Math.max(0, root.width - root.iconRoom - number.implicitWidth)

        anchors.verticalCenter: parent.verticalCenter
        x: root.horizontalAlignment === Text.AlignLeft ? 0 : root.horizontalAlignment === Text.AlignRight ? spare : Math.round(spare / 2)
        name: root.icon
        size: root.iconSize
    }
    Heading {
        id: number

        anchors.verticalCenter: parent.verticalCenter
        x: picture.x + root.iconRoom
        width: Math.min(implicitWidth, root.width - root.iconRoom)
        size: root.size
    }
}
