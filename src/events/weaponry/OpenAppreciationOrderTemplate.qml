import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

MainPanel {
    id: root

    required property OpenAppreciationOrder panel

    titlePhrase: "WA.Rewards"
    icon: "icons/gift"

    Well {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                phrase: "WA.RewardsHint"
                size: Theme.fontSmall
            }
            Amount {
                objectName: "points"
                icon: "icons/starGold"
                text: root.panel.coinText
                size: Theme.fontLarge
                color: Theme.gold
            }
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 10

        ListPane {
            anchors.fill: parent
            model: root.panel.rows

            delegate: MilestoneRow {
                width: ListView.view.width
            }
        }
    }
}
