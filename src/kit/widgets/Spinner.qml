pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// A ring of dots that turns in twelve steps a second.
Item {
    id: root

    property real size: 64
    property int step: 0
    readonly property int steps: 12

    implicitWidth: size
    implicitHeight: size

    Timer {
        interval: 1000 / root.steps
        repeat: true
        running: root.visible
        onTriggered: root.step = (root.step + 1) % root.steps
    }
    Repeater {
        model: root.steps

        Plate {
            required property int index
            readonly property real angle: 2 * Math.PI * index / root.steps
            readonly property int age: (root.step - index + root.steps) % root.steps

            x: (root.width - width) / 2 * (1 + Math.sin(angle))
            y: (root.height - height) / 2 * (1 - Math.cos(angle))
            width: Math.round(root.size * 0.22)
            height: width
            scale: 1 - age * 0.055
            opacity: 1 - age * 0.05
            tone: "gold"
            outline: 1.5
            lip: 0
        }
    }
}
