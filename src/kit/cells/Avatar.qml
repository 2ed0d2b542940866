import QtQuick
import Corvana.Kit

// A player's portrait or photo in a frame, with the flag on its corner.
Item {
    id: root

    property string picture
    property string flag
    property string tone: "gold"
    property real size: 72
    // Off, clicks go to whatever the avatar lies on.
    property bool clickable: false

    signal clicked

    implicitWidth: size
    implicitHeight: size

    Pressable {
        anchors.fill: parent
        enabled: root.clickable
        onClicked: root.clicked()

        Plate {
            id: frame

            anchors.fill: parent
            tone: root.tone
            radius: width * 0.25
            outline: width < 64 ? 2 : 2.5
            lip: 3
            gloss: 0
        }
        Plate {
            id: ground

            anchors.fill: parent
            anchors.margins: Math.max(4, Math.round(root.width * 0.075))
            anchors.bottomMargin: anchors.margins + 2
            tone: "blue"
            radius: frame.radius * 0.72
            outline: 1.5
            lip: 0
            gloss: 0
            glow: 0.4
        }
        Picture {
            anchors.fill: ground
            anchors.margins: 1
            name: root.picture
            fill: Picture.Crop
            radius: ground.radius - 1
        }
        Picture {
            x: root.width - width + 5
            y: root.height - height + 7
            name: root.flag
            size: Math.max(24, Math.round(root.width * 0.38))
        }
    }
}
