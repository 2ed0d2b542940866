import QtQuick
import Corvana.Shell

// Draws the icons that a ResourceSpawner sends to the counters. Each screen has one in its effect layer.
EffectPool {
    id: root

    required property ResourceSpawner spawner
    property real spawnRadius: 10

    delegate: FlyingIcon {}

    Connections {
        function onSpawned(picture: string, from: point, counter: QtObject) {
            const start = root.mapFromItem(null, from);
            const angle = Math.random() * 2 * Math.PI;
            const distance = Math.sqrt(Math.random()) * root.spawnRadius;
            const rest = Qt.point(start.x + distance * Math.cos(angle), start.y + distance * Math.sin(angle));
            root.take().play(picture, start, rest, counter as Item);
        }

        target: root.spawner
        enabled: root.visible
    }
}
