import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

DeviceWindow {
    id: root

    required property ConsentPrompt prompt

    objectName: "ConsentForm"
    titlePhrase: "Consent.Title"
    closable: false

    Card {
        Layout.fillWidth: true
        padding: 20

        Column {
            width: parent.width
            spacing: 14

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "icons/watchAd"
                size: 104
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                phrase: "Consent.Message"
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                phrase: "Consent.Question"
                size: 20
                bold: true
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                phrase: "Consent.Note"
                size: Theme.fontSmall
                muted: true
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "decline"
            Layout.fillWidth: true
            tone: "blue"
            phrase: "Consent.Decline"
            onClicked: root.prompt.Answer(false)
        }
        GameButton {
            objectName: "accept"
            Layout.fillWidth: true
            phrase: "Consent.Accept"
            onClicked: root.prompt.Answer(true)
        }
    }
}
