import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Marketplace

Dialog {
    id: root

    required property ViewUnlockBox panel

    titlePhrase: "OnlineShopConfirm.UnlockTitle"
    icon: "icons/padlockOpen"

    MessageCard {
        picture: "icons/hourglass"
        text: root.panel.descrition
    }
    GameButton {
        objectName: "unlock"
        Layout.fillWidth: true
        tone: "orange"
        phrase: "OnlineShopConfirm.Unlock"
        priceIcon: "icons/rubby"
        price: root.panel.costText
        onClicked: root.panel.HandleUnlock()
    }
}
