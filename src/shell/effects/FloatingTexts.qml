import QtQuick
import Corvana.Shell

// The point from which a spawner's texts rise.
EffectPool {
    id: root

    required property FloatingTextSpawner spawner

    delegate: FloatingText {}

    Connections {
        function onSpawned(text: string, color: color) {
            root.take().play(text, color);
        }

        target: root.spawner
    }
}
