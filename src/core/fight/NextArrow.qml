import QtQuick
import Corvana.Kit

// The button that leads on to the next monster. It beckons while it can be pressed.
Pressable {
    id: root

    property real beckon

    objectName: "next"
    implicitWidth: 190
    implicitHeight: 66

    Plate {
        anchors.fill: parent
        tone: root.enabled ? "gold" : "gray"
        radius: 22
        outline: 3
        lip: 6
    }

    Heading {
        x: 16
        width: 112
        height: root.height - 7
        phrase: "Game.Next"
        size: 30
    }

    Glyph {
        x: 128 + (root.enabled ? Math.round(root.beckon) : 0)
        y: 10
        shape: "right"
        size: 40
    }

    SequentialAnimation on beckon {
        running: root.enabled && root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 9; duration: 350; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 350; easing.type: Easing.InOutSine }
    }
}
