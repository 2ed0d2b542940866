import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property ViewSendPM panel

    titlePhrase: "PM.New"
    icon: "icons/letter"
    Component.onCompleted: subject.startTyping()

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                spacing: 14

                Avatar {
                    picture: root.panel.recipient.avatar
                    flag: root.panel.recipient.flag
                    size: 64
                }
                Label {
                    objectName: "to"
                    Layout.fillWidth: true
                    phrase: "PM.To"
                    value: root.panel.recipient.name
                    size: Theme.fontHeading
                    maximumLineCount: 1
                    bold: true
                    wrap: false
                }
            }
            TextField {
                id: subject

                objectName: "subject"
                Layout.fillWidth: true
                placeholderPhrase: "PM.Subject"
                maximumLength: root.panel.maxTitleCount
                readOnly: root.panel.sending
                onEdited: text => root.panel.SetTitle(text)
                onAccepted: message.startTyping()
                Keys.onTabPressed: message.startTyping()
            }
            TextArea {
                id: message

                objectName: "message"
                Layout.fillWidth: true
                implicitHeight: 250
                placeholderPhrase: "PM.Message"
                maximumLength: root.panel.maxMessageCount
                readOnly: root.panel.sending
                onEdited: text => root.panel.SetMessage(text)
            }
            RowLayout {
                Label {
                    Layout.fillWidth: true
                    phrase: root.panel.error ? "PM.SendError" : ""
                    color: Theme.badDark
                    size: Theme.fontSmall
                    bold: true
                }
                Label {
                    objectName: "count"
                    text: root.panel.count
                    size: Theme.fontSmall
                    muted: true
                }
            }
        }
    }
    LetterButton {
        objectName: "send"
        dialog: root.panel
        tone: "blue"
        actionPhrase: "UI.Send"
        actionIcon: "icons/send"
        onClicked: root.panel.HandleSend()
    }
}
