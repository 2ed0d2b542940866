import QtQuick
import Corvana.Kit

// A picture and a number, side by side.
Item {
    id: root

    property string icon
    property alias text: number.text
    property alias color: number.color
    // Words that are too wide take a second line within the given height, rather than shrink further.
    property alias wrap: number.wrap
    property real size: Theme.fontHeading
    property real iconSize: Math.round(size * 1.45)
    property int horizontalAlignment: Text.AlignHCenter
    readonly property real leaning: horizontalAlignment === Text.AlignLeft ? 0 : horizontalAlignment === Text.AlignRight ? 1 : 0.5
    readonly property real iconRoom: icon === "" ? 0 : iconSize + 3

    implicitWidth: iconRoom + number.implicitWidth
    implicitHeight: Math.max(icon === "" ? 0 : iconSize, number.implicitHeight)

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(Math.max(0, root.width - root.iconRoom - number.implicitWidth) * root.leaning)
        name: root.icon
        size: root.iconSize
    }
    Heading {
        id: number

        anchors.verticalCenter: parent.verticalCenter
        x: picture.x + root.iconRoom
        width: Math.min(implicitWidth, root.width - root.iconRoom)
        height: wrap ? root.height : implicitHeight
        size: root.size
    }
}
