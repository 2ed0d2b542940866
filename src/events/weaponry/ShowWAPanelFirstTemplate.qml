pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property ShowWAPanelFirst panel

    titlePhrase: panel.titleKey
    icon: "icons/party"
    windowWidth: Theme.sceneWidth - 20

    Well {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Picture {
                    name: root.panel.tiles[0]
                    size: 80
                }
                Glyph {
                    shape: "plus"
                    size: 28
                }
                Picture {
                    name: root.panel.tiles[0]
                    size: 80
                }
                Glyph {
                    shape: "right"
                    size: 32
                    color: Theme.gold
                }
                Picture {
                    name: root.panel.tiles[1]
                    size: 112

                    ImagePulse {}
                }
            }
            Label {
                Layout.fillWidth: true
                phrase: "WA.Invitation"
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                objectName: "timer"
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Heading {
                    phrase: root.panel.running ? "WA.EndsIn" : "WA.StartIn"
                }
                Countdown {
                    text: root.panel.startTimeText
                    textColor: root.panel.running ? Theme.bad : Theme.good
                    size: Theme.fontHeading
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        padding: 10

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7
            spacing: 4

            Repeater {
                model: root.panel.rewards

                ItemCell {
                    required property var modelData

                    objectName: "prize"
                    size: 62
                    look: modelData
                }
            }
        }
    }
    GameButton {
        objectName: "ok"
        Layout.fillWidth: true
        phrase: "UI.Close"
        onClicked: root.panel.HandleClose()
    }
}
