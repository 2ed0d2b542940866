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
    HintFooter {
        icon: "icons/hatch"
        phrase: "Egg.Hint"
    }
}
