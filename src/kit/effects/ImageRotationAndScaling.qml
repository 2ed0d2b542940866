import QtQuick
import Corvana.Kit

// Turns without end, swelling and shrinking meanwhile.
ImagePulse {
    id: root

    property real rotationDuration: 1
    property real scaleMax: 1.2
    property real scaleDuration: 1

    scaleFactor: scaleMax
    duration: 2 * scaleDuration
    ease: Easing.InOutSine

    SimpleImageRotation {
        target: root.target
        running: root.running
        duration: root.rotationDuration
    }
}
