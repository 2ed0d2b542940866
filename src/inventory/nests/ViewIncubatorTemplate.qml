import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewIncubator panel

    titlePhrase: "Egg.Incubator"
    icon: "icons/u_incubator"
    windowWidth: 516

    Card {
        Layout.fillWidth: true

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: Theme.gap

            Repeater {
                model: root.panel.nests

                NestTile {}
            }
        }
    }
    Well {
        Layout.fillWidth: true
        padding: 10

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                name: "icons/hatch"
                size: 56
            }
            Label {
                Layout.fillWidth: true
                phrase: "Egg.Hint"
                size: 16
            }
        }
    }
}
