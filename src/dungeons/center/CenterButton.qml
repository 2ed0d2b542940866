import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Dungeons

// A feature's tile: its picture before a landscape, its name, and a lock or a badge.
Pressable {
    id: root

    required property CenterTile tile
    property string icon
    property string scenery
    property string phrase
    // Shows how many things wait, rather than only that something does.
    property bool counted: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    enabled: tile.unlocked

    Plate {
        anchors.fill: parent
        tone: root.tile.unlocked ? "blue" : "gray"
        radius: 22
        lip: 6
        gloss: 0
    }
    Plate {
        id: view

        x: 9
        y: 9
        width: root.width - 18
        height: root.height - 78
        tone: "night"
        radius: 15
        lip: 0
        gloss: 0

        Picture {
            anchors.fill: parent
            anchors.margins: 2
            name: root.scenery
            fill: Picture.Crop
            radius: 13
            gray: !root.tile.unlocked
            opacity: root.tile.unlocked ? 1 : 0.4
        }
        Picture {
            anchors.centerIn: parent
            visible: root.tile.unlocked
            name: "icons/glow"
            size: view.height
        }
        Picture {
            anchors.centerIn: parent
            name: root.icon
            size: Math.min(116, view.height - 12)
            gray: !root.tile.unlocked
            opacity: root.tile.unlocked ? 1 : 0.55

            ImageRotation {
                running: root.tile.unlocked && root.tile.count > 0
            }
        }
        Picture {
            objectName: "lock"
            x: view.width - width - 4
            y: view.height - height - 4
            visible: !root.tile.unlocked
            name: "icons/padlock"
            size: 58
        }
    }
    Heading {
        x: 10
        y: view.y + view.height + 3
        width: root.width - 20
        height: 32
        phrase: root.phrase
        size: 24
    }
    Heading {
        x: 10
        y: view.y + view.height + 33
        width: root.width - 20
        height: 24
        phrase: root.tile.unlocked ? root.phrase + "Hint" : "Center.UnlockLevel"
        value: root.tile.shownLevel
        color: root.tile.unlocked ? Theme.cream : Theme.gold
        size: Theme.fontSmall
    }
    Badge {
        objectName: "badge"
        count: root.counted ? root.tile.count : 0
        alert: root.tile.count > 0
        size: Theme.fontHeading
    }
}
