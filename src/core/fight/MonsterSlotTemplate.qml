import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

// A monster standing on its terrain. Defeated, it stops breathing and sees stars.
Item {
    id: root

    required property MonsterSlot slot
    property bool lively: true

    x: Math.round(slot.offset * width)
    width: Theme.sceneWidth
    height: Theme.sceneHeight
    visible: Math.abs(slot.offset) < 1

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 530
        width: 480
        height: 200
        name: root.slot.terrain
    }

    SquashingPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 268
        width: 390
        height: 390
        sprite: root.slot.squash
        name: root.slot.monster
        tint: root.slot.defeated ? Theme.textMuted : Theme.white
        opacity: root.slot.defeated ? 0.8 : 1
        breathing: root.lively && !root.slot.defeated
    }

    DizzyStars {
        x: root.width / 2
        y: 400
        visible: root.lively && root.slot.defeated
    }
}
