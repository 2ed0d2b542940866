import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewExchange panel

    titlePhrase: "Exchange.Title"

    TradeCard {
        given: root.panel.classFragmentLook
        givenCount: root.panel.fromCount
        phrase: "Exchange.Hint"

        RewardCard {
            objectName: "gain"
            size: 104
            look: root.panel.look
            count: root.panel.toCount
        }
    }
    Well {
        Layout.fillWidth: true

        QuantityPicker {
            anchors.fill: parent
            model: root.panel.numberOfElements
        }
    }
    GameButton {
        objectName: "exchange"
        Layout.fillWidth: true
        tone: "orange"
        phrase: "Fragment.Exchange"
        onClicked: root.panel.HandleExchange()
    }
}
