pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

MainPanel {
    id: root

    required property OpenDungeonShop panel

    titlePhrase: "Dungeon.Shop.Title"
    icon: "icons/u_shop"

    RowLayout {
        spacing: Theme.gap

        StatChip {
            objectName: "coinCount"
            Layout.preferredWidth: 170
            icon: "icons/dungeonCoin"
            text: root.panel.coinCountText
            textColor: Theme.gold
            size: Theme.fontHeading
        }
        StatChip {
            Layout.fillWidth: true
            icon: "icons/time"
            text: root.panel.resetInText
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridPane {
            id: grid

            anchors.fill: parent
            columns: 3
            cellHeight: 200
            model: root.panel.cards

            delegate: DungeonShopCard {
                width: grid.cellSize
                height: grid.cellHeight
            }
        }
    }
}
