import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

// Lies over the main screen while the event's boss is fought: every press but the back button's is a hit.
Item {
    id: root

    required property BossEvent boss

    signal hit

    objectName: "bossEvent"

    TapArea {
        anchors.fill: parent
        target: root
        onTapped: root.boss.Click()
    }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: 460

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Heading {
                Layout.fillWidth: true
                text: root.boss.title
                size: Theme.fontLarge
                color: Theme.gold
            }
            Bar {
                objectName: "bossHealth"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                implicitHeight: 38
                tone: "red"
                icon: "icons/boss"
                fill: root.boss.healthShare
                text: root.boss.connected ? root.boss.health : Words.of("Boss.Connecting")

                Behavior on fill {
                    NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
                }
            }
            Countdown {
                objectName: "bossTime"
                Layout.alignment: Qt.AlignHCenter
                visible: root.boss.connected
                text: root.boss.timeLeft
            }
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        width: 460
        wrap: true
        phrase: root.boss.defeated ? "Boss.Defeated" : "Boss.Hint"
        color: root.boss.defeated ? Theme.gold : Theme.text
    }
    GameButton {
        objectName: "back"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 866
        width: 220
        tone: "red"
        icon: "icons/back"
        phrase: "UI.Back"
        onClicked: root.boss.HandleBack()
    }
    Connections {
        function onHit() {
            root.hit();
        }

        target: root.boss
    }
}
