import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewBugFeedback panel

    titlePhrase: "Setting.Bug"
    icon: "icons/bug"
    Component.onCompleted: message.startTyping()

    Card {
        Layout.fillWidth: true
        padding: 16

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                phrase: "BugFeedback.Desc"
                horizontalAlignment: Text.AlignHCenter
            }
            TextArea {
                id: message

                objectName: "message"
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                placeholderPhrase: "BugFeedback.Placeholder"
                maximumLength: 4000
                text: root.panel.inputField
                onEdited: text => root.panel.OnUpdateText(text)
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                phrase: root.panel.missingLength > 0 ? "BugFeedback.Missing" : "BugFeedback.Ready"
                value: root.panel.missingLength
                size: Theme.fontSmall
                color: root.panel.missingLength > 0 ? Theme.textDarkMuted : Theme.goodDark
            }
        }
    }
    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: 14

            Picture {
                name: root.panel.image || "icons/photo"
                size: 96
                gray: root.panel.image === ""
                fill: Picture.Crop
                radius: 12
            }
            ColumnLayout {
                spacing: 8

                Label {
                    objectName: "imageName"
                    Layout.fillWidth: true
                    text: root.panel.imageName || Words.of("BugFeedback.NoPicture")
                    muted: root.panel.imageName === ""
                    maximumLineCount: 1
                }
                GameButton {
                    objectName: "selectPick"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 50
                    tone: "gold"
                    icon: "icons/camera"
                    phrase: "BugFeedback.Pick"
                    onClicked: root.panel.HandlePick()
                }
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        tone: "blue"
        phrase: "UI.Send"
        enabled: root.panel.missingLength === 0
        onClicked: root.panel.HandleSend()
    }
}
