import QtQuick
import Corvana.Kit

// A tiled picture that rests, drifts on for a while, and rests again.
TiledPicture {
    id: root

    property real delayTime: 5
    property real animationDuration: 2
    property int laps: 0
    property real lapShare

    function endLap() {
        lapShare = 0;
        laps++;
    }

    seconds: (laps + lapShare) * animationDuration

    SequentialAnimation on lapShare {
        running: root.live
        loops: Animation.Infinite

        PauseAnimation {
            duration: root.delayTime * 1000
        }
        NumberAnimation {
            from: 0
            to: 1
            duration: root.animationDuration * 1000
        }
        ScriptAction {
            script: root.endLap()
        }
    }
}
