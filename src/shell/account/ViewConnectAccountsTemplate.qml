import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewConnectAccounts panel

    titlePhrase: "Setting.Account"
    icon: "icons/link"

    Card {
        Layout.fillWidth: true
        padding: 18

        ColumnLayout {
            anchors.fill: parent
            spacing: 14

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 26

                Avatar {
                    picture: root.panel.lordIcon
                    size: 104
                }
                Item {
                    implicitWidth: 64
                    implicitHeight: 64

                    Picture {
                        visible: !root.panel.waiting
                        name: "icons/link"
                        size: 64
                        gray: !root.panel.googleLinked
                    }
                    Spinner {
                        objectName: "loadingWheel"
                        visible: root.panel.waiting
                        size: 64
                    }
                }
                Picture {
                    name: "icons/cloud"
                    size: 112

                    Picture {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        name: root.panel.googleLinked ? "icons/check" : "icons/warning"
                        size: 48
                    }
                }
            }
            Label {
                objectName: "status"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                phrase: root.panel.googleLinked ? "Account.Linked" : "Account.NotLinked"
                value: root.panel.lordName
                color: root.panel.googleLinked ? Theme.goodDark : Theme.badDark
                size: 20
                bold: true
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                phrase: root.panel.googleLinked ? "Account.LinkedDesc" : "Account.NotLinkedDesc"
            }
            GameButton {
                objectName: "google"
                Layout.fillWidth: true
                enabled: !root.panel.waiting
                tone: root.panel.googleLinked ? "red" : "blue"
                phrase: root.panel.waiting ? "UI.Wait" : root.panel.googleLinked ? "Setting.Unlink" : "Setting.Google"
                onClicked: root.panel.HandleGoogle()
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        tone: "purple"
        phrase: "UI.Close"
        onClicked: root.panel.HandleConfirm()
    }
}
