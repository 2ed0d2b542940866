import QtQuick
import Corvana.Kit

// The spark of a blow and the ring that spreads from it.
Item {
    id: root

    readonly property bool busy: spread.running

    function play(at: point) {
        x = at.x;
        y = at.y;
        spark.rotation = Math.random() * 360;
        spread.start();
    }

    objectName: "touchCircle"
    visible: busy

    Picture {
        id: ring

        anchors.centerIn: parent
        name: "icons/tapCircle"
        size: 90
    }

    Picture {
        id: spark

        anchors.centerIn: parent
        name: "icons/critical"
        size: 84
    }

    ParallelAnimation {
        id: spread

        NumberAnimation { target: ring; property: "scale"; from: 0; to: 1.5; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 500 }
        NumberAnimation { target: spark; property: "scale"; from: 1; to: 0; duration: 260; easing.type: Easing.InBack }
    }
}
