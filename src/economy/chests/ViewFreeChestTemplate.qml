import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewFreeChest panel

    title: panel.chestName

    ChestShowcase {
        chest: root.panel
        tag: Words.of("UI.Free")
        amount: root.panel.waiting > 0 ? "x" + root.panel.waiting : ""
    }
    PurchaseButton {
        forAd: root.panel.forAd
        available: forAd || root.panel.waiting > 0
        tone: "blue"
        icon: ""
        text: Words.of("Chest.Open")
        adText: text
        onClicked: root.panel.GetReward()
    }
}
