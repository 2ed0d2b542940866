pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// Stars that shoot out of this point once, and fade as they sink.
Item {
    id: root

    property real progress: 1
    readonly property var colors: [Theme.gold, Theme.white, Theme.pink, Theme.info, Theme.good]

    function play() {
        flight.restart();
    }

    visible: progress < 1

    NumberAnimation {
        id: flight

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 1100
        easing.type: Easing.OutCubic
    }
    Repeater {
        model: 24

        Picture {
            required property int index
            // The golden angle spreads any number of stars evenly without looking regular.
            readonly property real angle: index * 2.4
            readonly property real distance: 130 + root.progress * (70 + index * 6)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance * 1.25 + 40 * root.progress * root.progress - height / 2
            name: index % 2 ? "icons/star" : "icons/sparkle"
            tint: root.colors[index % root.colors.length]
            size: 26 + index % 3 * 10
            opacity: Math.min(1, 5 * (1 - root.progress))
        }
    }
}
