import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

Dialog {
    id: root

    required property ViewDungeonShopItem panel

    titlePhrase: "UI.Buy"
    windowWidth: 450

    Card {
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                implicitHeight: 170

                Sunburst {
                    anchors.centerIn: parent
                    size: 196
                    color: Theme.gold
                }
                ItemCell {
                    anchors.centerIn: parent
                    look: root.panel.item.look
                    size: 124
                    enabled: false
                }
            }
            Heading {
                Layout.fillWidth: true
                text: root.panel.item.look.name
                size: Theme.fontLarge
            }
            RowLayout {
                spacing: 8

                StatChip {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: "icons/box"
                    captionPhrase: "Dungeon.Shop.Stock"
                    text: root.panel.item.itemCountText
                }
                StatChip {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    icon: "icons/dungeonCoin"
                    captionPhrase: "Dungeon.Shop.Price"
                    text: root.panel.item.dungeonCoinValueText
                }
            }
            QuantityPicker {
                Layout.fillWidth: true
                model: root.panel.numberOfElements
            }
        }
    }
    GameButton {
        objectName: "buy"
        Layout.fillWidth: true
        implicitHeight: 68
        phrase: "UI.Buy"
        price: root.panel.cost
        priceIcon: "icons/dungeonCoin"
        enabled: root.panel.canBuy
        onClicked: root.panel.ButtonBuy()
    }
}
