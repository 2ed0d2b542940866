import QtQuick
import Corvana.Kit
import Corvana.Inventory

// A nest: locked, empty, or with an egg that is hatching or has hatched.
Pressable {
    id: root

    required property EggNest row
    readonly property bool vacant: !row.locked && !row.hatching && !row.hatched

    objectName: "nest"
    width: 146
    height: 206
    onClicked: row.OnNestClicked()

    Plate {
        anchors.fill: parent
        tone: root.row.locked ? "indigo" : "sand"
        color: root.row.egg.color
        outline: 2
        lip: 4
        gloss: 0
        glow: 0.5
    }
    Sunburst {
        objectName: "effect"
        anchors.centerIn: eggImage
        visible: root.row.hatched
        size: 140
        color: Theme.white
    }
    Picture {
        id: straw

        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        name: "icons/nest"
        size: 124
        gray: root.row.locked
    }
    Picture {
        id: eggImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.row.hatching || root.row.hatched ? 36 : 16
        name: root.row.egg.picture
        size: 104

        ShakeObject {
            id: shake

            duration: 0.8
            strength: 15
            fadeOut: false
        }
        Timer {
            interval: 800
            running: root.row.hatched
            repeat: true
            triggeredOnStart: true
            onTriggered: shake.startShake()
        }
    }
    // The nest's front rim once more, so that the egg lies inside it.
    Item {
        y: straw.y + 92
        width: parent.width
        height: straw.height - 92
        visible: root.row.hatching || root.row.hatched
        clip: true

        Picture {
            x: straw.x
            y: -92
            name: straw.name
            size: straw.width
        }
    }
    Picture {
        anchors.centerIn: eggImage
        visible: root.row.locked
        name: "icons/padlock"
        size: 72
    }
    Glyph {
        objectName: "plus"
        anchors.centerIn: eggImage
        visible: root.vacant
        shape: "plus"
        size: 64
        color: Theme.good
    }
    Countdown {
        x: 8
        y: 160
        width: parent.width - 16
        height: 34
        visible: root.row.hatching || root.row.locked
        icon: root.row.locked ? "icons/rubby" : "icons/time"
        text: root.row.timeText
    }
    Tag {
        x: 8
        y: 160
        width: parent.width - 16
        height: 34
        visible: root.row.hatched
        tone: "green"
        text: root.row.timeText
        size: Theme.fontBody
    }
    Label {
        x: 8
        y: 164
        width: parent.width - 16
        visible: root.vacant
        phrase: "Egg.Add"
        bold: true
        wrap: false
        fit: true
        horizontalAlignment: Text.AlignHCenter
    }
    Badge {
        objectName: "isEggs"
        alert: root.row.isEggs
    }
}
