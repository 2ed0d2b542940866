import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewMeatWatchAd panel

    titlePhrase: "BuyMeat.Title"

    Showcase {
        picture: "icons/meat"
        amount: root.panel.value
        phrase: "BuyMeat.Message"
    }
    PurchaseButton {
        forAd: true
        available: root.panel.ready
        adText: root.panel.buttonText
        onClicked: root.panel.HandleWatchAd()
    }
}
