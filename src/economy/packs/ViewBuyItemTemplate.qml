import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewBuyItem panel

    titlePhrase: "ViewBuyItem.Title"

    Showcase {
        picture: root.panel.icon
        amount: root.panel.value
        phrase: "ViewBuyItem.Message"
    }
    PurchaseButton {
        text: root.panel.price
        onClicked: root.panel.Buy()
    }
}
