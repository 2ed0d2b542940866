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
    // The share of its height that a hit takes off.
    property real minScaleY: 0.15
    property real animationDuration: 0.6
    property real quickAnimationDuration: 0.1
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

        NumberAnimation { to: 0.05; duration: root.animationDuration * 1000; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: root.animationDuration * 1000; easing.type: Easing.InOutSine }
    }

    SequentialAnimation {
        id: flinch

        NumberAnimation { id: press; target: root; property: "squash"; duration: root.quickAnimationDuration * 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "squash"; to: 0; duration: root.quickAnimationDuration * 1000; easing.type: Easing.OutQuad }
    }

    Connections {
        // The killing blow arrives as both signals, in either order, and the deeper squash wins.
        function onHit() {
            if (!flinch.running || press.to < 0.5)
                root.squashTo(root.minScaleY);
        }

        function onKilled() {
            root.squashTo(0.8);
        }

        target: root.sprite
    }
}
