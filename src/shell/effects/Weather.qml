pragma ComponentBehavior: Bound

import QtQuick
import Corvana.Kit
import Corvana.Shell

// The weather over the land: a few small pictures that cross the screen again and again.
// They are few and small so that the software renderer repaints little.
Item {
    id: root

    required property ParticleManager manager
    // Indexed by ParticleEnum. `travel` is the way down, and the sparks of the sun's rays hardly move.
    readonly property var kinds: [
        { picture: "icons/sparkle", count: 5, size: 26, travel: -70, sway: 8, spin: 0, seconds: 4 },
        { picture: "weather/snow", count: 10, size: 20, travel: 520, sway: 22, spin: 0, seconds: 8 },
        { picture: "weather/leaf", count: 6, size: 30, travel: 520, sway: 46, spin: 300, seconds: 8 },
        { picture: "weather/bubble", count: 7, size: 32, travel: -460, sway: 18, spin: 0, seconds: 8 }
    ]
    readonly property var kind: kinds[manager.weather]

    Repeater {
        model: root.kind ? Array(root.kind.count).fill(root.kind) : []

        Picture {
            id: particle

            required property var modelData
            required property int index
            property real age: 0
            property point start

            function respawn() {
                const room = root.height - Math.abs(modelData.travel);
                start = Qt.point(Math.random() * root.width, Math.random() * room - Math.min(0, modelData.travel));
            }

            x: Math.round(start.x + Math.sin(age * 9 + index) * modelData.sway)
            y: Math.round(start.y + age * modelData.travel)
            name: modelData.picture
            size: modelData.size - 3 * (index % 4)
            rotation: age * modelData.spin
            opacity: Math.min(0.85, 5 * age, 5 * (1 - age))

            SequentialAnimation {
                running: root.visible
                loops: Animation.Infinite

                PauseAnimation { duration: particle.index * 450 }
                ScriptAction { script: particle.respawn() }
                NumberAnimation { target: particle; property: "age"; from: 0; to: 1; duration: particle.modelData.seconds * 1000 }
            }
        }
    }
}
