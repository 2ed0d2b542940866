pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Events

// A point chest above the number of points that opens it.
Pressable {
    id: root

    required property CheckListGlobalChest row

    objectName: "chest" + row.threshold
    width: 72
    height: 98
    enabled: row.available
    onClicked: row.GetReward()

    Optional {
        active: root.row.available

        Sunburst {
            anchors.centerIn: chest
            size: 116
        }
    }
    Picture {
        id: chest

        anchors.horizontalCenter: parent.horizontalCenter
        name: root.row.sprite
        size: 66

        ImagePulseDelayed {
            running: root.row.available
            scaleFactor: 1.18
            duration: 0.6
            pauseDuration: 0.8
        }
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68
        width: 48
        height: 30
        text: root.row.threshold
        tone: root.row.collected ? "green" : root.row.available ? "gold" : "frame"
        size: Theme.fontBody
    }
}
