import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property EditLordName panel

    titlePhrase: "EditLordName.Title"
    icon: "icons/edit"
    Component.onCompleted: field.startTyping()

    Card {
        Layout.fillWidth: true
        padding: 18

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.padding

            RowLayout {
                spacing: Theme.padding

                Avatar {
                    picture: root.panel.lordIcon
                    size: 92
                }
                Label {
                    Layout.fillWidth: true
                    phrase: "EditLordName.Prompt"
                }
            }
            TextField {
                id: field

                objectName: "name"
                Layout.fillWidth: true
                implicitHeight: 60
                text: root.panel.inputField
                placeholderPhrase: "EditLordName.Placeholder"
                maximumLength: root.panel.maxLength
                size: Theme.fontHeading
                horizontalAlignment: Text.AlignHCenter
                onEdited: text => root.panel.OnUpdateText(text)
                onAccepted: root.panel.Confirm()
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        enabled: root.panel.canConfirm
        tone: "orange"
        phrase: "UI.Confirm"
        price: root.panel.cost
        priceIcon: "icons/rubby"
        size: Theme.fontLarge
        onClicked: root.panel.Confirm()
    }
}
