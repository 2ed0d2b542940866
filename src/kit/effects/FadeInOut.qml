import QtQuick
import Corvana.Kit

// Fades its target in or out, and shows it only in between.
Effect {
    id: root

    property real min: 0
    property real max: 0.9

    signal fadedIn
    signal fadedOut

    function fadeIn() {
        target.visible = true;
        appear.restart();
    }

    function fadeOut() {
        vanish.restart();
    }

    NumberAnimation {
        id: appear

        target: root.target
        property: "opacity"
        from: root.min
        to: root.max
        duration: 400
        onFinished: root.fadedIn()
    }
    NumberAnimation {
        id: vanish

        target: root.target
        property: "opacity"
        to: root.min
        duration: 400
        onFinished: {
            root.target.visible = appear.running;
            root.fadedOut();
        }
    }
}
