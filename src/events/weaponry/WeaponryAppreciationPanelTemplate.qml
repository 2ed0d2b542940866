import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

Dialog {
    id: root

    required property WeaponryAppreciationPanel panel

    titlePhrase: panel.titleKey
    icon: panel.icon
    windowWidth: Theme.sceneWidth - 20
    spacing: 8

    RowLayout {
        Countdown {
            objectName: "timer"
            text: root.panel.timerText
        }
        Item {
            Layout.fillWidth: true
        }
        StatChip {
            objectName: "points"
            icon: "icons/starGold"
            text: root.panel.pointsText
            textColor: Theme.gold
        }
    }
    Card {
        Layout.fillWidth: true
        padding: 10

        MergeRewardTrack {
            anchors.fill: parent
            track: root.panel.rewardManager
        }
    }
    MergeBoard {
        Layout.alignment: Qt.AlignHCenter
        panel: root.panel
    }
    RowLayout {
        spacing: Theme.gap

        Bar {
            objectName: "energy"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            implicitHeight: 32
            tone: "blue"
            icon: "icons/wa_energy"
            fill: root.panel.energyShare
            text: root.panel.energyText
        }
        Heading {
            objectName: "energyTimer"
            Layout.preferredWidth: 130
            visible: text !== ""
            text: root.panel.timerEnergyText
            tagged: true
            size: Theme.fontBody
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "milestones"
            Layout.fillWidth: true
            tone: "gold"
            icon: "icons/gift"
            phrase: "WA.Rewards"
            onClicked: root.panel.OpenAO()

            Badge {
                objectName: "isNew"
                alert: root.panel.isNew
            }
        }
        GameButton {
            objectName: "remove"
            Layout.preferredWidth: 120
            visible: root.panel.deleteObj
            enabled: !root.panel.deleting
            phrase: "UI.Delete"
            price: root.panel.deletePrice
            priceIcon: "icons/wa_energy"
            onClicked: root.panel.DestroyItem()
        }
        GameButton {
            objectName: "ranking"
            Layout.fillWidth: true
            tone: "blue"
            icon: "icons/trophy"
            phrase: "WA.Ranking"
            onClicked: root.panel.OpenRanking()
        }
    }
}
