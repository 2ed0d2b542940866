import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Marketplace

Dialog {
    id: root

    required property ViewConfirmOnlineBuy panel

    titlePhrase: "OnlineShopConfirm.BuyTitle"
    icon: "icons/cart"
    closable: !panel.held

    Well {
        Layout.fillWidth: true
        padding: 10

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            Avatar {
                picture: root.panel.sellerIcon
                size: 64
            }
            ColumnLayout {
                spacing: 0

                Label {
                    phrase: "Sort.Seller"
                    size: Theme.fontSmall
                    muted: true
                }
                Label {
                    Layout.fillWidth: true
                    text: root.panel.playerName
                    size: Theme.fontHeading
                    bold: true
                    wrap: false
                }
            }
        }
    }
    DealCard {
        dialog: root.panel
        goodsPhrase: "OnlineShopConfirm.YouGet"
        pricePhrase: "OnlineShopConfirm.YouPay"
    }
    Label {
        Layout.fillWidth: true
        visible: !root.panel.affordable
        phrase: "OnlineShopConfirm.CannotPay"
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        bold: true
    }
    GameButton {
        objectName: "buy"
        Layout.fillWidth: true
        enabled: root.panel.canBuy
        phrase: root.panel.held ? "UI.Wait" : "UI.Buy"
        onClicked: root.panel.HandleBuy()
    }
}
