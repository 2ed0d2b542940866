import QtQuick
import Corvana.Kit

// Jolts its target to and fro, ever more gently if it is to `fadeOut`.
Displacement {
    id: root

    property real duration: 1
    property real strength: 1
    // Jolts in a second.
    property int vibrato: 10
    // Degrees by which a jolt may stray from going straight back.
    property real randomness: 90
    property bool fadeOut: true
    property real progress
    readonly property real jolts: progress * Math.max(2, Math.round(vibrato * duration))
    readonly property int jolt: Math.floor(jolts)
    readonly property real heading: (180 * jolt + randomness * (2 * Math.random() - 1)) * Math.PI / 180
    readonly property real reach: strength * (fadeOut ? 1 - progress : 1) * Math.sin(Math.PI * (jolts - jolt))

    signal completed

    function startShake() {
        shake.restart();
    }

    shiftX: reach * Math.cos(heading)
    shiftY: reach * Math.sin(heading)

    NumberAnimation on progress {
        id: shake

        running: false
        from: 0
        to: 1
        duration: root.duration * 1000
        onFinished: root.completed()
    }
}
