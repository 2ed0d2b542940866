import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewGiftCode panel

    titlePhrase: "GiftCode.Title"
    Component.onCompleted: code.startTyping()

    Card {
        Layout.fillWidth: true
        padding: 18

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 170

                Sunburst {
                    anchors.centerIn: parent
                    color: Theme.tones.gold[1]
                }
                Picture {
                    anchors.centerIn: parent
                    name: "icons/gift"
                    size: 128

                    ImageRotation {}
                }
            }
            Label {
                Layout.fillWidth: true
                phrase: "GiftCode.Desc"
                horizontalAlignment: Text.AlignHCenter
            }
            TextField {
                id: code

                objectName: "code"
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                icon: "icons/coupon"
                placeholderPhrase: "GiftCode.Placeholder"
                size: Theme.fontHeading
                maximumLength: 64
                text: root.panel.inputField
                onEdited: text => root.panel.inputField = text
                onAccepted: root.panel.HandleConfirm()
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        phrase: "GiftCode.Redeem"
        onClicked: root.panel.HandleConfirm()
    }
}
