pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewPrivacyPolicy panel

    titlePhrase: "Privacy.Title"
    icon: "icons/padlock"
    closable: false

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Repeater {
                model: [
                    { icon: "icons/cloud", phrase: "Privacy.Save" },
                    { icon: "icons/u_friends", phrase: "Privacy.Players" },
                    { icon: "icons/scroll", phrase: "Privacy.Server" },
                    { icon: "icons/translate", phrase: "Privacy.Translation" },
                    { icon: "icons/trash", phrase: "Privacy.Deletion" }
                ]

                Tile {
                    id: point

                    required property var modelData

                    Layout.fillWidth: true
                    padding: 10

                    RowLayout {
                        anchors.fill: parent
                        spacing: 12

                        Picture {
                            name: point.modelData.icon
                            size: 58
                        }
                        Label {
                            Layout.fillWidth: true
                            phrase: point.modelData.phrase
                            tagged: true
                        }
                    }
                }
            }
        }
    }
    GameButton {
        objectName: "accept"
        Layout.fillWidth: true
        phrase: "Privacy.Accept"
        onClicked: root.panel.Okay()
    }
}
