import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Marketplace

Dialog {
    id: root

    required property ViewOnlineSellItem panel

    titlePhrase: "OnlineShopSell.Title"
    icon: "icons/tag"
    windowWidth: 510
    closable: !panel.held

    Card {
        Layout.fillWidth: true
        enabled: !root.panel.sending

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            OfferSideEditor {
                objectName: "goods"
                look: root.panel.goods
                count: root.panel.sellValue
                phrase: "OnlineShopSell.Goods"
                tone: "green"
                onPicking: root.panel.HandleSelectBuyItem()
            }
            SectionTitle {
                Layout.fillWidth: true
                phrase: "OnlineShopSell.InExchange"
            }
            OfferSideEditor {
                objectName: "asked"
                look: root.panel.price
                count: root.panel.priceValue
                phrase: "OnlineShopSell.Price"
                tone: "orange"
                onPicking: root.panel.HandleSelectPriceItem()
            }
        }
    }
    Well {
        Layout.fillWidth: true
        enabled: !root.panel.sending

        ColumnLayout {
            width: parent.width
            spacing: Theme.padding

            Amount {
                Layout.fillWidth: true
                icon: "icons/hourglass"
                text: Words.of("OnlineShopSell.Duration")
                size: Theme.fontBody
            }
            DurationButtons {
                model: root.panel.durations
            }
        }
    }
    Label {
        objectName: "error"
        Layout.fillWidth: true
        visible: phrase !== ""
        phrase: root.panel.errorPhrase
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        bold: true
    }
    GameButton {
        objectName: "sell"
        Layout.fillWidth: true
        enabled: root.panel.canSell
        text: root.panel.sellBtnText
        onClicked: root.panel.HandleSell()
    }
}
