import QtQuick
import Corvana.Kit

// One day of the calendar: a present that is still locked, waiting, collected or missed.
Pressable {
    id: root

    property int number
    property bool collected: false
    property bool current: false
    property bool past: false
    readonly property bool waiting: current && !collected
    readonly property string lockedSprite: "calendar/locked"
    readonly property string activeSprite: "calendar/active"
    readonly property string clickedSprite: "calendar/clicked"

    objectName: "day" + number
    implicitHeight: 138
    enabled: waiting

    Plate {
        anchors.fill: parent
        tone: root.waiting ? "gold" : root.collected ? "mint" : root.past ? "sand" : "paper"
        outline: root.waiting ? 3 : 2
        gloss: 0
        glow: root.waiting ? 0.9 : 0
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        name: root.collected ? root.clickedSprite : root.waiting ? root.activeSprite : root.lockedSprite
        size: 96
        opacity: root.past && !root.collected ? 0.4 : 1

        ImagePulse {
            running: root.waiting
            scaleFactor: 1.12
        }
    }
    Tag {
        x: 7
        y: 7
        width: parent.width - 14
        text: Words.withValue("Calendar.Day", root.number)
        tone: root.waiting ? "red" : root.collected ? "green" : root.past ? "gray" : "frame"
        size: Theme.fontBody
    }
}
