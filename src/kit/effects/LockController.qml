import QtQuick
import Corvana.Kit

// Shakes a padlock open and lets it drop.
Displacement {
    id: root

    property alias shakeDuration: shake.duration
    property alias shakeStrength: shake.strength
    property alias shakeVibrato: shake.vibrato
    property alias shakeRandomness: shake.randomness
    property real fallDelay: 0.3
    property real fallDuration: 0.5
    property point fallOffset: Qt.point(0, 200)
    property real fallen

    signal endEffect

    function startShakeAnimation() {
        fall.stop();
        fallen = 0;
        shake.startShake();
    }

    shiftX: fallOffset.x * fallen
    shiftY: fallOffset.y * fallen

    ShakeObject {
        id: shake

        target: root.target
        duration: 0.5
        strength: 10
        onCompleted: {
            root.endEffect();
            fall.start();
        }
    }
    SequentialAnimation on fallen {
        id: fall

        running: false
        onFinished: root.target.visible = false

        PauseAnimation {
            duration: root.fallDelay * 1000
        }
        NumberAnimation {
            to: 1
            duration: root.fallDuration * 1000
            easing.type: Easing.InQuad
        }
    }
}
