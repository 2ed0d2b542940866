import QtQuick
import Corvana.Kit

// A button with a caption, an icon, a price, or any of them together. It turns gray while disabled.
Pressable {
    id: root

    property string tone: "green"
    property string phrase
    property string value
    property string text: phrase === "" ? "" : Words.withValue(phrase, value)
    property string icon
    property string price
    property string priceIcon
    property color priceColor: Theme.text
    property real size: Math.min(24, Math.round(height * 0.42))
    // Looks disabled, yet takes clicks.
    property bool dimmed: false
    readonly property bool gray: dimmed || !enabled
    readonly property bool stacked: text !== "" && price !== ""

    implicitWidth: 170
    implicitHeight: Theme.buttonHeight

    Plate {
        id: plate

        anchors.fill: parent
        tone: root.gray ? "gray" : root.tone
        radius: Math.min(18, height * 0.32)
        lip: height < 46 ? 4 : 5
    }
    Item {
        id: face

        x: 9
        y: 2
        width: parent.width - 18
        height: parent.height - plate.lip - 4

        Amount {
            y: root.stacked ? 1 : 0
            width: parent.width
            height: root.stacked ? Math.round(face.height * 0.42) : face.height
            icon: root.icon
            text: root.text
            size: root.stacked ? Math.round(root.size * 0.68) : root.size
        }
        Amount {
            objectName: "price"
            y: root.stacked ? Math.round(face.height * 0.42) : 0
            width: parent.width
            height: face.height - y
            visible: root.price !== ""
            icon: root.priceIcon
            text: root.price
            color: root.priceColor
            size: root.stacked ? Math.round(root.size * 0.85) : root.size
        }
    }
}
