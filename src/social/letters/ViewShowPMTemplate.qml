import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property ViewShowPM panel

    titlePhrase: "Player.Letter"
    icon: "icons/letter"

    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                name: "icons/scroll"
                size: 52
            }
            Label {
                objectName: "subject"
                Layout.fillWidth: true
                text: root.panel.titleValue
                color: Theme.gold
                size: Theme.fontBody + 2
                maximumLineCount: 4
                bold: true
            }
        }
    }
    ReadingCard {
        Layout.maximumHeight: 520
        text: root.panel.messageValue
        tagged: false
    }
    RowLayout {
        spacing: Theme.gap

        LetterButton {
            objectName: "delete"
            dialog: root.panel
            tone: "red"
            actionPhrase: "UI.Delete"
            actionIcon: "icons/trash"
            onClicked: root.panel.HandleDelete()
        }
        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            tone: "blue"
            phrase: "UI.Back"
            onClicked: root.panel.HandleCancel()
        }
    }
}
