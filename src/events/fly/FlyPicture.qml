import QtQuick
import Corvana.Kit

// The fly with beating wings, head up.
Item {
    id: root

    property real size: 84

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: leftWing

        name: "fly/wing-left"
        size: root.size
    }
    Picture {
        id: rightWing

        name: "fly/wing-right"
        size: root.size
    }
    Picture {
        name: "fly/body"
        size: root.size
    }
    FlyWingController {
        leftWing: leftWing
        rightWing: rightWing
    }
}
