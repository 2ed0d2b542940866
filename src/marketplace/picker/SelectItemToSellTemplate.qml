import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory
import Corvana.Marketplace

Dialog {
    id: root

    required property SelectItemToSell panel

    titlePhrase: panel.backpack ? "OnlineShopSell.PickGoods" : "OnlineShopSell.PickPrice"
    icon: panel.backpack ? "icons/u_backpack" : "icons/tag"
    windowWidth: 504

    SortBar {
        filter: root.panel.rarityDropdown
        order: root.panel.sortDropdown
        stage: root
        ascending: root.panel.sortUp
        onFlipped: root.panel.SortToggle(!ascending)
    }
    Card {
        Layout.fillWidth: true

        BackpackGrid {
            anchors.fill: parent
            implicitHeight: 6 * view.cellHeight - spacing
            model: root.panel.cells
            emptyPhrase: "OnlineShopSell.NothingToPick"
        }
    }
}
