pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property OpenCalendar panel

    windowWidth: 520
    titlePhrase: "Calendar.Title"
    icon: "icons/u_calendar"

    Card {
        Layout.fillWidth: true
        padding: 12

        GridLayout {
            anchors.fill: parent
            columns: 3
            rowSpacing: 8
            columnSpacing: 8

            Repeater {
                model: root.panel.collected.length

                Day {
                    required property int index

                    Layout.fillWidth: true
                    number: index + 1
                    collected: root.panel.collected[index]
                    current: index === root.panel.openDay
                    past: index < root.panel.openDay
                    onClicked: root.panel.ClaimReward(index)
                }
            }
        }
    }
    Countdown {
        objectName: "remainingTime"
        Layout.alignment: Qt.AlignHCenter
        text: root.panel.remainingTimeText
    }
    Well {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent

            SectionTitle {
                Layout.fillWidth: true
                phrase: "Calendar.Legend"
            }
            Grid {
                objectName: "legend"
                Layout.alignment: Qt.AlignHCenter
                columns: 8
                spacing: 4

                Repeater {
                    model: root.panel.legend

                    ItemCell {
                        required property var modelData

                        size: 55
                        look: modelData
                        scaleFactor: 1
                    }
                }
            }
        }
    }
}
