pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Social

Dialog {
    id: root

    required property EditLordIcon panel

    titlePhrase: "EditLordIcon.Title"
    icon: "icons/photo"
    windowWidth: 500

    Card {
        Layout.fillWidth: true

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: root.panel.lordIcons

                LordIcon {
                    required property int index
                    required property string modelData

                    objectName: "icon" + index
                    picture: modelData
                    selected: root.panel.selectedID === index
                    clickable: true
                    onClicked: root.panel.OnUpdate(index)
                }
            }
        }
    }
    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            LordIcon {
                objectName: "fromDevice"
                visible: picture !== ""
                picture: root.panel.fromDevice
                selected: root.panel.photoSelected
            }
            Picture {
                visible: root.panel.fromDevice === ""
                name: "icons/camera"
                size: 96
            }
            ColumnLayout {
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    phrase: "EditLordIcon.Prompt"
                    size: Theme.fontSmall
                    horizontalAlignment: Text.AlignHCenter
                }
                GameButton {
                    objectName: "selectPhoto"
                    Layout.fillWidth: true
                    implicitHeight: 52
                    tone: "blue"
                    phrase: "EditLordIcon.Select"
                    onClicked: root.panel.HandleSelect()
                }
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        phrase: "UI.Confirm"
        onClicked: root.panel.Confirm()
    }
}
