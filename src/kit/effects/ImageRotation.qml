import QtQuick
import Corvana.Kit

// Wiggles once in a while. Each waits its own time, so that neighbours do not wiggle together.
Effect {
    id: root

    property real rotationAngle: 15
    property real duration: 0.2
    property real pauseDuration: 10
    property bool prePause: true
    readonly property int frontWait: prePause ? Kit.RandomInt(1, 9) : 0
    // Counts the five swings of a wiggle.
    property real swing

    function rotateImage() {
        running = false;
        running = true;
    }

    onSwingChanged: {
        const stops = [0, 1, -1, 1, -1, 0, 0];
        const leg = Math.floor(swing);
        const eased = (1 - Math.cos(Math.PI * (swing - leg))) / 2;
        target.rotation = rotationAngle * (stops[leg] + (stops[leg + 1] - stops[leg]) * eased);
    }

    SequentialAnimation on swing {
        running: root.live
        loops: Animation.Infinite
        onStopped: root.swing = 0

        PauseAnimation {
            duration: root.frontWait * 1000
        }
        NumberAnimation {
            from: 0
            to: 5
            duration: root.duration * 5000
        }
        PauseAnimation {
            duration: root.pauseDuration * 1000
        }
    }
}
