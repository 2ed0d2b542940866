pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

DeviceWindow {
    id: root

    required property AccountPrompt prompt

    objectName: "AccountChooser"
    titlePhrase: "SignIn.Title"
    icon: "icons/key"
    onCloseClicked: root.prompt.Cancel()
    Component.onCompleted: accountName.startTyping()

    Card {
        Layout.fillWidth: true
        padding: 18

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Repeater {
                model: root.prompt.accounts

                SettingButton {
                    id: account

                    required property string modelData

                    objectName: "knownAccount"
                    icon: "icons/profile"
                    title: account.modelData
                    onClicked: root.prompt.Pick(account.modelData)
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                phrase: "SignIn.Message"
            }
            TextField {
                id: accountName

                objectName: "accountName"
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                icon: "icons/profile"
                placeholderPhrase: "SignIn.Placeholder"
                maximumLength: 64
                text: root.prompt.name
                onEdited: text => root.prompt.name = text
                onAccepted: root.prompt.Confirm()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                phrase: "SignIn.Note"
                size: Theme.fontSmall
                muted: true
            }
        }
    }
    GameButton {
        objectName: "signIn"
        Layout.fillWidth: true
        phrase: "SignIn.Confirm"
        enabled: root.prompt.hasName
        onClicked: root.prompt.Confirm()
    }
}
