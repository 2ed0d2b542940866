import QtQuick
import Corvana.Kit

// A number that pops up, rises, and turns as it fades.
Item {
    id: root

    property int duration: 800
    property real moveDistance: 130
    property real maxOffsetPercentage: 1
    property real maxRotationAngle: 14
    readonly property bool busy: moveSequence.running

    function play(text: string, color: color, side: int) {
        number.text = text;
        number.color = Qt.tint(color, Theme.shine);
        drift.to = side * (0.35 + 0.65 * Math.random()) * maxOffsetPercentage * moveDistance;
        turn.to = side * maxRotationAngle;
        opacity = 1;
        rotation = 0;
        moveSequence.start();
    }

    visible: busy

    Heading {
        id: number

        objectName: "floatingText"
        anchors.centerIn: parent
        size: 44
    }

    SequentialAnimation {
        id: moveSequence

        ParallelAnimation {
            NumberAnimation { id: drift; target: root; property: "x"; from: 0; duration: root.duration / 2; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "y"; from: 0; to: -root.moveDistance; duration: root.duration / 2; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "scale"; from: 0.5; to: 1; duration: 180; easing.type: Easing.OutBack }
        }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.duration / 2; easing.type: Easing.InQuad }
            NumberAnimation { id: turn; target: root; property: "rotation"; duration: root.duration / 2 }
        }
    }
}
