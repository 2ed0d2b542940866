import QtQuick
import Corvana.Kit

// The ring that spreads from a tap.
Picture {
    id: root

    readonly property bool busy: spread.running

    function play(at: point) {
        x = at.x - width / 2;
        y = at.y - height / 2;
        spread.start();
    }

    objectName: "touchCircle"
    visible: busy
    name: "icons/tapCircle"
    size: 90

    ParallelAnimation {
        id: spread

        NumberAnimation { target: root; property: "scale"; from: 0; to: 1.5; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "opacity"; from: 1; to: 0; duration: 500 }
    }
}
