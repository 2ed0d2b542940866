import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewTimerExtra panel

    titlePhrase: "BonusTime.Title"

    Well {
        Layout.fillWidth: true
        implicitHeight: 140

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Picture {
                name: "icons/warpStone"
                size: 100
            }
            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                shape: "right"
                size: 40
                color: Theme.gold
            }
            Amount {
                anchors.verticalCenter: parent.verticalCenter
                icon: "icons/cash"
                iconSize: 100
                text: Words.of("BonusTime.Factor")
                size: 48
                color: Theme.gold
            }
        }
    }
    MessageCard {
        phrase: "BonusTime.Desc"
    }
    Bar {
        objectName: "progress"
        Layout.fillWidth: true
        Layout.leftMargin: 18
        implicitHeight: 32
        tone: "gold"
        icon: "icons/hourglass"
        model: root.panel.progress
        text: root.panel.progressText
    }
    RowLayout {
        visible: !root.panel.full
        spacing: Theme.gap

        WatchAdButton {
            Layout.fillWidth: true
            onClicked: root.panel.ShowAd()
        }
        GameButton {
            objectName: "rubies"
            Layout.fillWidth: true
            tone: "orange"
            phrase: "BonusTime.Add"
            price: root.panel.rubyCost
            priceIcon: "icons/rubby"
            onClicked: root.panel.ClickBtnRubby()
        }
    }
}
