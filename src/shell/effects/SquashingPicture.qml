import QtQuick
import Corvana.Kit
import Corvana.Shell

// A monster that breathes, flinches when its ScalingSprite is hit and is flattened for a moment when it is killed.
Item {
    id: root

    property ScalingSprite sprite
    property alias name: picture.name
    property alias tint: picture.tint
    property bool breathing: true
    property real breath
    // In steps of two pixels, which spares the software renderer most of the frames.
    readonly property real steppedBreath: 2 * Math.round(breath * height / 2) / height
    property real squash: 0

    function squashTo(depth: real) {
        flinch.stop();
        press.to = depth;
        flinch.start();
    }

    implicitWidth: 320
    implicitHeight: 320

    Picture {
        id: picture

        anchors.fill: parent
        transform: Scale {
            origin.x: root.width / 2
            origin.y: root.height * 0.95
            xScale: 1 + 0.4 * root.squash
            yScale: 1 - Math.max(root.steppedBreath, root.squash)
        }
    }

    SequentialAnimation on breath {
        running: root.visible && root.breathing
        loops: Animation.Infinite

        NumberAnimation { to: 0.05; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 600; easing.type: Easing.InOutSine }
    }

    SequentialAnimation {
        id: flinch

        NumberAnimation { id: press; target: root; property: "squash"; duration: 100; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "squash"; to: 0; duration: 100; easing.type: Easing.OutQuad }
    }

    Connections {
        // The killing blow arrives as both signals, in either order, and the deeper squash wins.
        function onHit() {
            if (!flinch.running || press.to < 0.5)
                root.squashTo(0.15);
        }

        function onKilled() {
            root.squashTo(0.8);
        }

        target: root.sprite
    }
}
