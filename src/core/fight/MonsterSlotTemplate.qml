import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

// A monster standing on its terrain. Defeated, it pales and stops breathing.
Item {
    id: root

    required property MonsterSlot slot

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
        y: 312
        width: 350
        height: 350
        sprite: root.slot.squash
        name: root.slot.monster
        gray: root.slot.defeated
        breathing: !root.slot.defeated
        opacity: root.slot.defeated ? 0.6 : 1

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
    }
}
