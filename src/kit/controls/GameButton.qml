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
    readonly property bool captionAndPrice: text !== "" && price !== ""
    // A wide button has room for the two side by side.
    readonly property bool stacked: captionAndPrice && width < 400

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

        readonly property bool sideBySide: root.captionAndPrice && !root.stacked

        x: 9
        y: 2
        width: parent.width - 18
        height: parent.height - plate.lip - 4

        Amount {
            id: caption

            x: face.sideBySide ? Math.round((face.width - width - cost.width - Theme.padding) / 2) : 0
            y: root.stacked ? 3 : 0
            width: face.sideBySide ? implicitWidth : face.width
            height: root.stacked ? Math.round(face.height * 0.42) : face.height
            icon: root.icon
            text: root.text
            size: root.stacked ? Math.round(root.size * 0.68) : root.size
        }
        Amount {
            id: cost

            objectName: "price"
            x: face.sideBySide ? caption.x + caption.width + Theme.padding : 0
            y: root.stacked ? caption.height + 2 : 0
            width: face.sideBySide ? implicitWidth : face.width
            height: face.height - y
            visible: root.price !== ""
            icon: root.priceIcon
            text: root.price
            color: root.priceColor
            size: root.stacked ? Math.round(root.size * 0.85) : root.size
        }
    }
}
