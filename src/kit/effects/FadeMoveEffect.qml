import QtQuick
import Corvana.Kit

// Fades its target in, lets it stand, then has it rise and vanish. Its owner removes it on `finished`.
Displacement {
    id: root

    property real fadeInDuration: 0.5
    property real delayBeforeFadeOut: 0.5
    property real fadeOutDuration: 0.5
    property real moveUpDistance: 50
    // From -1 (not yet there) through 0 (standing) to 1 (gone).
    property real stage: -1

    signal finished

    function restart() {
        passage.restart();
    }

    shiftY: -moveUpDistance * Math.max(0, stage)

    Binding {
        target: root.target
        property: "opacity"
        value: 1 - Math.abs(root.stage)
    }
    SequentialAnimation on stage {
        id: passage

        running: root.running
        onFinished: root.finished()

        NumberAnimation {
            from: -1
            to: 0
            duration: root.fadeInDuration * 1000
            easing.type: Easing.OutQuad
        }
        PauseAnimation {
            duration: root.delayBeforeFadeOut * 1000
        }
        NumberAnimation {
            to: 1
            duration: root.fadeOutDuration * 1000
            easing.type: Easing.OutQuad
        }
    }
}
