import QtQuick
import Corvana.Kit

// The spark of a blow and the ring that spreads from it.
Item {
    id: root

    property real animationDuration: 0.5
    property real targetScale: 1.5
    property int easeType: Easing.OutQuad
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

        NumberAnimation { target: ring; property: "scale"; from: 0; to: root.targetScale; duration: root.animationDuration * 1000; easing.type: root.easeType }
        NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: root.animationDuration * 1000 }
        NumberAnimation { target: spark; property: "scale"; from: 1; to: 0; duration: 260; easing.type: Easing.InBack }
    }
}
