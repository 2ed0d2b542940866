pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

MainPanel {
    id: root

    required property OpenAchievements panel

    titlePhrase: "Achievement/Title"
    icon: "icons/achievement"

    Well {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 4

            RowLayout {
                Label {
                    Layout.fillWidth: true
                    phrase: "Achievement/Points"
                    bold: true
                }
                Amount {
                    objectName: "points"
                    icon: "icons/achievement"
                    text: root.panel.points
                    size: Theme.fontLarge
                    color: Theme.gold
                }
            }
            Row {
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: root.panel.badges

                    Picture {
                        required property string modelData

                        size: 46
                        name: modelData === "" ? "badges/none" : modelData
                        overlay: modelData === "" ? Theme.night : Theme.clear
                    }
                }
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListPane {
            anchors.fill: parent
            model: root.panel.rows
            delegate: AchievementItemTemplate {
                width: ListView.view.width
            }
        }
    }
}
