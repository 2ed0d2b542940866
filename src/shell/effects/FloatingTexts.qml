import QtQuick
import Corvana.Shell

// The point from which a spawner's texts rise.
EffectPool {
    id: root

    required property FloatingTextSpawner spawner
    // Texts leave to the left and the right in turn, so that quick hits stay readable.
    property int side: 1

    delegate: FloatingText {}

    Connections {
        function onSpawned(text: string, color: color) {
            root.side = -root.side;
            root.take().play(text, color, root.side);
        }

        target: root.spawner
    }
}
