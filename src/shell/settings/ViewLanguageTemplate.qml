pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewLanguage panel

    titlePhrase: "Setting.Language"
    icon: "icons/language"

    Card {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: 12

            Repeater {
                model: [{ name: "English", flag: "Flags/c_gb" }, { name: "Polish", flag: "Flags/c_pl" }]

                Pressable {
                    id: choice

                    required property var modelData
                    readonly property bool chosen: root.panel.current === modelData.name

                    objectName: modelData.name
                    Layout.fillWidth: true
                    implicitHeight: 190
                    onClicked: root.panel.Change(choice.modelData.name)

                    Plate {
                        anchors.fill: parent
                        tone: choice.chosen ? "gold" : "sand"
                        radius: 20
                    }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14
                        name: choice.modelData.flag
                        size: 116
                    }
                    Heading {
                        y: 134
                        width: parent.width
                        phrase: "Language." + choice.modelData.name
                        size: Theme.fontLarge
                    }
                    Picture {
                        x: parent.width - 40
                        y: -6
                        visible: choice.chosen
                        name: "icons/check"
                        size: 46
                    }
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
