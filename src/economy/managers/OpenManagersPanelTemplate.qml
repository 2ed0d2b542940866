pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

MainPanel {
    id: root

    required property OpenManagersPanel panel

    titlePhrase: "Managers.Title"
    icon: "icons/u_updates"

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridPane {
            id: grid

            anchors.fill: parent
            columns: 3
            cellHeight: 190
            model: root.panel.cards
            delegate: ManagerCard {
                width: grid.cellSize
                height: grid.cellHeight
            }
        }
    }
}
