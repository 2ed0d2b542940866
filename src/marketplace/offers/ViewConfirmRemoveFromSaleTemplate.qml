import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Marketplace

Dialog {
    id: root

    required property ViewConfirmRemoveFromSale panel

    titlePhrase: "OnlineShopConfirm.RemoveTitle"
    icon: "icons/tag"

    DealCard {
        dialog: root.panel
        goodsPhrase: "OnlineShopSell.Goods"
        pricePhrase: "OnlineShopSell.Price"
    }
    Label {
        Layout.fillWidth: true
        phrase: "OnlineShopConfirm.RemoveHint"
        horizontalAlignment: Text.AlignHCenter
    }
    GameButton {
        objectName: "remove"
        Layout.fillWidth: true
        tone: "red"
        phrase: "OnlineShopConfirm.Remove"
        onClicked: root.panel.HandleRemove()
    }
}
