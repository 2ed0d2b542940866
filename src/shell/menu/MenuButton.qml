import QtQuick
import Corvana.Kit

// One of the five buttons of the lower menu. Until its feature is unlocked it only keeps its place.
Pressable {
    id: root

    property string icon
    property string phrase
    property alias counter: badge.model
    property bool unlocked: false
    // The middle button stands out.
    property bool major: false
    // The button of the panel that is shown.
    property bool lit: false

    y: major ? -18 : 0
    width: major ? 120 : 100
    height: 82 - y
    visible: unlocked

    Plate {
        anchors.fill: parent
        tone: root.lit ? "gold" : "frame"
        radius: 18
        lip: 5
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -5
        name: root.icon
        size: root.major ? 76 : 60
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 8
        maxWidth: root.width - 8
        phrase: root.phrase
        size: root.major ? 19 : 16
    }

    Badge {
        id: badge

        x: root.width - width + 2
    }
}
