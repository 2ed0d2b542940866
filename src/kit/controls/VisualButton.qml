import QtQuick
import Corvana.Kit

// The press effect: `factor` drops at once and springs back to 1 on release.
NumberAnimation {
    id: root

    property bool pressed: false
    property real scaleFactor: 0.95
    property real factor: 1

    target: root
    property: "factor"
    to: 1
    duration: 100
    easing.type: Easing.OutCubic

    onPressedChanged: {
        stop();
        if (pressed)
            factor = scaleFactor;
        else
            start();
    }
}
