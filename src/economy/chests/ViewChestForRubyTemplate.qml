import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewChestForRuby panel

    title: panel.chestName

    ChestShowcase {
        chest: root.panel
    }
    PurchaseButton {
        text: root.panel.rubiesText
        onClicked: root.panel.Buy()
    }
}
