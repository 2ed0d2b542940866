import QtQuick
import Corvana.Kit

// Flaps two wings; the right one drifts in and out of step with the left.
Effect {
    id: root

    required property Item leftWing
    required property Item rightWing
    property real flapFrequency: 5
    property real maxFlapAngle: 45
    property real phaseOffset: 0.5
    property real wingTimer

    function updateWings() {
        const angle = maxFlapAngle * Math.sin(2 * Math.PI * wingTimer);
        leftWing.rotation = angle;
        rightWing.rotation = -angle * Math.cos(Math.PI * wingTimer * phaseOffset);
    }

    onWingTimerChanged: updateWings()

    NumberAnimation on wingTimer {
        running: root.live
        loops: Animation.Infinite
        from: 0
        to: 1000
        duration: 1000 * to / root.flapFrequency
    }
}
