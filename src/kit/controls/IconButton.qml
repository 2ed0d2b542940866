import QtQuick
import Corvana.Kit

// A square button with a picture, a sign or a letter, and perhaps a caption across its foot.
Pressable {
    id: root

    property string tone: "blue"
    property string icon
    property string glyph
    property string text
    property string captionPhrase
    property string caption: Words.of(captionPhrase)
    property real size: 56
    property bool dimmed: false
    readonly property bool gray: dimmed || !enabled

    implicitWidth: size
    implicitHeight: size

    Plate {
        anchors.fill: parent
        tone: root.gray ? "gray" : root.tone
        radius: Math.min(20, height * 0.32)
        lip: height < 40 ? 3 : 4
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.caption === "" ? -2 : -5
        name: root.icon
        size: Math.round(root.height * 0.74)
        gray: root.gray
    }
    Glyph {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        shape: root.glyph
        size: Math.round(root.height * 0.56)
    }
    Heading {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        maxWidth: root.width - 10
        text: root.text
        size: Math.round(root.height * 0.55)
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 14
        maxWidth: root.width + 18
        text: root.caption
        size: Theme.fontSmall
    }
}
