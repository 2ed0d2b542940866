import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property OpenEvents panel

    titlePhrase: "Event.Title"
    icon: "icons/u_events"

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 250
        padding: 4

        Picture {
            objectName: "logo"
            anchors.fill: parent
            name: root.panel.logo
            fill: Picture.Crop
            radius: 14
        }
        Countdown {
            objectName: "timer"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            text: root.panel.timerText
        }
    }
    Heading {
        objectName: "eventTitle"
        Layout.fillWidth: true
        text: root.panel.titleText
        size: Theme.fontLarge
        color: Theme.gold
    }
    Card {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(200, description.implicitHeight + 2 * padding + 8)

        ScrollPane {
            anchors.fill: parent

            Label {
                id: description

                objectName: "description"
                Layout.fillWidth: true
                text: root.panel.descText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    GameButton {
        objectName: "start"
        Layout.fillWidth: true
        Layout.preferredHeight: 68
        icon: "icons/battle"
        phrase: "Event.Start"
        onClicked: root.panel.HandleEvent()
    }
}
