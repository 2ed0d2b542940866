import QtQuick
import Corvana.Kit

// Fades its target in, lets it stand, then has it rise and vanish. Its owner removes it on `finished`.
Displacement {
    id: root

    property real fadeInDuration: 0.5
    property real delayBeforeFadeOut: 0.5
    property real fadeOutDuration: 0.5
    property real moveUpDistance: 50
    // From 0 (not yet there) through 1 (standing) to 2 (gone).
    property real stage

    signal finished

    function restart() {
        passage.restart();
    }

    shiftY: -moveUpDistance * Math.max(0, stage - 1)

    Binding {
        target: root.target
        property: "opacity"
        value: 1 - Math.abs(root.stage - 1)
    }
    SequentialAnimation on stage {
        id: passage

        running: root.running
        onFinished: root.finished()

        NumberAnimation {
            from: 0
            to: 1
            duration: root.fadeInDuration * 1000
            easing.type: Easing.OutQuad
        }
        PauseAnimation {
            duration: root.delayBeforeFadeOut * 1000
        }
        NumberAnimation {
            to: 2
            duration: root.fadeOutDuration * 1000
            easing.type: Easing.OutQuad
        }
    }
}
