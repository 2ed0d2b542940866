import QtQuick
import Corvana.Kit
import Corvana.Dungeons

// A cave's mouth with its level; a locked one is dark.
Pressable {
    id: root

    required property CaveItem cave
    // The deepest cave that is open.
    property bool newest: false

    width: 190
    height: 190
    enabled: !cave.locked

    Picture {
        anchors.centerIn: parent
        visible: !root.cave.locked
        name: "icons/glow"
        tint: root.newest ? Theme.gold : Theme.info
        size: 270
        opacity: root.newest ? 0.8 : 0.4
    }
    Picture {
        anchors.fill: parent
        name: root.cave.caveImage
        gray: root.cave.locked
        tint: root.cave.locked ? Theme.textMuted : Theme.white
    }
    Picture {
        objectName: "padlock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 82
        visible: root.cave.locked
        name: "icons/padlock"
        size: 68
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 28
        text: Words.withValue("Dungeon.Cave.Level", root.cave.level)
        tone: root.cave.locked ? "gray" : root.newest ? "gold" : "blue"
        size: Theme.fontHeading
    }
}
