import QtQuick
import Corvana.Kit

// An amount in a hollow, perhaps under a small caption.
Plate {
    id: root

    property string icon
    property alias text: number.text
    property alias textColor: number.color
    property alias tagged: number.tagged
    property string captionPhrase
    property string caption: Words.of(captionPhrase)
    property real size: Theme.fontBody
    readonly property real textX: icon === "" ? 8 : picture.x + picture.width + 4

    implicitWidth: textX + Math.max(number.implicitWidth, captionLabel.implicitWidth) + 10
    implicitHeight: caption === "" ? 42 : 54
    tone: Theme.isOnLight(parent) ? "indigo" : "night"
    radius: 13
    outline: 0
    lip: 0
    gloss: 0

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: 6
        name: root.icon
        size: Math.min(40, root.height - 10)
    }
    Label {
        id: captionLabel

        x: root.textX + 2
        y: 5
        width: root.width - x - 8
        text: root.caption
        size: Theme.fontTiny
        muted: true
        wrap: false
    }
    Heading {
        id: number

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.caption === "" ? 0 : 8
        x: root.textX
        width: root.width - x - 8
        size: root.size
        horizontalAlignment: root.icon === "" && root.caption === "" ? Text.AlignHCenter : Text.AlignLeft
    }
}
