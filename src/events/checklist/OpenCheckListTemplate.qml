pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

MainPanel {
    id: root

    required property OpenCheckList panel

    titlePhrase: "CheckList.Title"
    icon: "icons/u_check_list"
    spacing: 0

    TabStrip {
        Layout.fillWidth: true
        model: root.panel.tabs
        tabs: [{ phrase: "CheckList.Daily" }, { phrase: "CheckList.Weekly" }]
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 8

        ListPane {
            anchors.fill: parent
            spacing: 5
            model: root.panel.page.tasks
            delegate: CheckListTaskTemplate {
                width: ListView.view.width
            }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 116
        Layout.topMargin: 8
        padding: 8

        Bar {
            id: bar

            x: 34
            y: 73
            width: parent.width - x - 36
            height: 20
            tone: "gold"
            fill: root.panel.page.progress
        }
        Picture {
            y: 34
            name: "icons/starGold"
            size: 68

            Heading {
                objectName: "points"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 2
                text: root.panel.page.points
            }
        }
        Repeater {
            model: root.panel.page.chests

            CheckListGlobalChestTemplate {
                x: Math.round(bar.x + bar.width * row.threshold / 100 - width / 2)
            }
        }
    }
    Countdown {
        objectName: "remainingTime"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        size: Theme.fontSmall
        text: root.panel.page.remainingTimeText
    }
}
