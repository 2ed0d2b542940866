import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewConfirmSpendRubies panel

    titlePhrase: "ConfirmSpendRubies.Title"

    MessageCard {
        picture: "icons/packOfRubies"
        text: root.panel.value
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            tone: "red"
            phrase: "UI.Cancel"
            onClicked: root.panel.HandleClose()
        }
        GameButton {
            objectName: "confirm"
            Layout.fillWidth: true
            tone: "orange"
            phrase: "UI.Confirm"
            priceIcon: "icons/rubby"
            price: root.panel.price
            onClicked: root.panel.Confirm()
        }
    }
}
