import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewPetSell panel

    titlePhrase: "PetSell.Title"

    TradeCard {
        given: root.panel.look
        phrase: "PetSell.Hint"

        RewardCard {
            objectName: "meatValue"
            size: 104
            picture: "icons/meat"
            count: root.panel.meatValue
            name: Words.of("PetSell.Meat")
        }
        RewardCard {
            objectName: "fragmentValue"
            size: 104
            look: root.panel.classFragmentLook
            picture: "icons/dice"
            count: root.panel.fragmentValue
            name: Words.of("PetSell.Fragments")
        }
    }
    GameButton {
        objectName: "sell"
        Layout.fillWidth: true
        tone: "orange"
        phrase: "UI.Sell"
        onClicked: root.panel.OnSellButton()
    }
}
