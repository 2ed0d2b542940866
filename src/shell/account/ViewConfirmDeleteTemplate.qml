import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewConfirmDelete panel

    titlePhrase: "Setting.Delete"
    titleTone: "red"

    MessageCard {
        picture: "icons/warning"
        phrase: "Account.DeleteWarning"
    }
    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent

            Repeater {
                model: ["u_heros", "u_backpack", "rubby", "trophy", "u_friends"]

                Item {
                    id: loss

                    required property string modelData

                    Layout.fillWidth: true
                    implicitHeight: 60

                    Picture {
                        anchors.centerIn: parent
                        name: "icons/" + loss.modelData
                        size: 56

                        Picture {
                            x: 34
                            y: 32
                            name: "icons/cross"
                            size: 28
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "delete"
            Layout.fillWidth: true
            tone: "red"
            icon: "icons/trash"
            phrase: "UI.Delete"
            onClicked: root.panel.Delete()
        }
        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            tone: "blue"
            phrase: "UI.Cancel"
            onClicked: root.panel.Cancel()
        }
    }
}
