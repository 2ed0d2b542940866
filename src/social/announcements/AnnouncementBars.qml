import QtQuick
import Corvana.Kit
import Corvana.Social

// The bar that scrolls announcements, and the one for this device's notices, which makes way for it.
// Neither takes clicks.
Item {
    id: root

    required property GlobalMessageManager messages

    Plate {
        objectName: "messageBar"
        anchors.fill: parent
        visible: root.messages.messageShown
        tone: "indigo"
        radius: height / 2
        lip: 3
        gloss: 0.1

        Item {
            id: messageBarRect

            x: 50
            width: parent.width - x - 12
            height: parent.height - 3
            clip: true

            Label {
                id: message

                x: messageBarRect.width - Math.round(root.messages.travelled)
                height: messageBarRect.height
                text: root.messages.messageText
                color: Theme.gold
                bold: true
                wrap: false
            }
        }
        Picture {
            x: -2
            y: -9
            name: "icons/announcement"
            size: 52
        }
    }
    Binding {
        target: root.messages
        property: "distance"
        value: messageBarRect.width + message.width
    }

    Plate {
        objectName: "localMessageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.messages.messageShown ? -height - 8 : 0
        width: notice.x + notice.width + 18
        height: root.height
        visible: root.messages.localMessageShown
        tone: "lemon"
        radius: height / 2
        lip: 3

        Picture {
            x: 8
            y: 2
            name: "icons/bell"
            size: 30
        }
        Label {
            id: notice

            x: 44
            width: Math.min(implicitWidth, root.width - 62)
            height: parent.height - 3
            text: root.messages.localMessageText
            bold: true
            wrap: false
        }
    }
}
