import QtQuick
import Corvana.Kit

// A claw mark that slashes away from a point in a random direction.
Item {
    id: root

    property real _radius: 100
    property real _animationSpeed: 5
    property real progress: 0
    readonly property bool busy: slash.running

    function play(from: point) {
        x = from.x;
        y = from.y;
        rotation = Math.random() * 360;
        slash.start();
    }

    objectName: "claw"
    visible: busy

    Picture {
        x: root.progress * root._radius - width / 2
        y: -height / 2
        name: "icons/claw"
        size: 150
        opacity: 1 - root.progress
    }

    NumberAnimation { id: slash; target: root; property: "progress"; from: 0; to: 1; duration: 1000 / root._animationSpeed }
}
