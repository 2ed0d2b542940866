import QtQuick
import Corvana.Kit

// A window: the frame, its title plate, and the close and help buttons. Children lie in its padded inside.
Item {
    id: root

    default property alias content: inside.data
    property string titlePhrase
    property string title: Words.of(titlePhrase)
    property string icon
    property string tone: "frame"
    property string titleTone: "gold"
    property bool closable: true
    property bool hasHelp: false
    property real padding: Theme.padding
    readonly property real topInset: title === "" ? 60 : 80
    readonly property real bottomInset: padding + body.lip
    readonly property Item firstChild: inside.children.length > 0 ? inside.children[0] : null
    readonly property bool lightSurface: body.lightSurface

    signal closeClicked
    signal helpClicked

    implicitWidth: 512
    implicitHeight: topInset + (firstChild ? firstChild.implicitHeight : 0) + bottomInset

    Plate {
        id: body

        anchors.fill: parent
        anchors.topMargin: 30
        tone: root.tone
        radius: 28
        outline: 3
        lip: 8
        gloss: 0

        // Clicks on the frame must not reach what lies behind it.
        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        id: inside

        anchors.fill: parent
        anchors.margins: root.padding
        anchors.topMargin: root.topInset
        anchors.bottomMargin: root.bottomInset
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: titlePlate.width + 52
        height: 48
        visible: titlePlate.visible
        tone: "bronze"
        radius: 10
        gloss: 0
    }
    Plate {
        id: titlePlate

        readonly property real iconRoom: root.icon === "" ? 0 : 66

        anchors.horizontalCenter: parent.horizontalCenter
        width: 2 * Math.round(Math.min(root.width - 164, Math.max(250, caption.implicitWidth + iconRoom + 56)) / 2)
        height: 66
        visible: root.title !== ""
        tone: root.titleTone
        radius: 20

        Picture {
            x: 12
            y: -10
            name: root.icon
            size: 68
        }
        Heading {
            id: caption

            objectName: "title"
            x: 14 + titlePlate.iconRoom
            y: 3
            width: parent.width - x - 14
            height: 54
            text: root.title
            size: 32
        }
    }
    IconButton {
        objectName: "help"
        x: -5
        y: 19
        size: 46
        visible: root.hasHelp
        text: "?"
        onClicked: root.helpClicked()
    }
    IconButton {
        objectName: "close"
        x: parent.width - width + 6
        y: 14
        size: 54
        visible: root.closable
        tone: "red"
        glyph: "cross"
        onClicked: root.closeClicked()
    }
}
