import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

// A monster standing on its terrain. Defeated, it is knocked over and lies there seeing stars.
Item {
    id: root

    required property MonsterSlot slot
    property bool lively: true
    // From 0, standing, to 1, lying.
    property real fall: slot.defeated ? 1 : 0

    x: Math.round(slot.offset * width)
    width: Theme.sceneWidth
    height: Theme.sceneHeight
    visible: Math.abs(slot.offset) < 1

    Behavior on fall {
        id: falling

        SequentialAnimation {
            // The flattening blow is seen first.
            PauseAnimation { duration: falling.targetValue > 0 ? 120 : 0 }
            NumberAnimation { duration: falling.targetValue > 0 ? 480 : 0; easing.type: Easing.OutBounce }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 530
        width: 480
        height: 200
        name: root.slot.terrain
    }

    SquashingPicture {
        objectName: root.slot.defeated ? "fallenMonster" : "standingMonster"
        x: (root.width - width) / 2 - 24 * root.fall
        y: 268 + 92 * root.fall
        width: 390
        height: 390
        rotation: -90 * root.fall
        scale: 1 - 0.25 * root.fall
        sprite: root.slot.squash
        name: root.slot.monster
        tint: root.slot.defeated ? Theme.textMuted : Theme.white
        breathing: root.lively && !root.slot.defeated
    }

    DizzyStars {
        x: 215
        y: 470
        visible: root.lively && root.fall > 0.7
    }
}
