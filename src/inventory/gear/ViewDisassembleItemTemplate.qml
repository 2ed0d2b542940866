import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewDisassembleItem panel

    titlePhrase: "Item.Disassemble.Title"

    TradeCard {
        given: root.panel.look
        phrase: "Item.Disassemble.Hint"

        RewardCard {
            objectName: "gain"
            size: 104
            look: root.panel.classFragmentLook
            count: root.panel.countText
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        tone: "red"
        icon: "icons/tools"
        phrase: "Item.Disassemble"
        onClicked: root.panel.Disassemble()
    }
}
