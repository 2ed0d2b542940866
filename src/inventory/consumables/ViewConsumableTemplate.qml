import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewConsumable panel

    titlePhrase: "Consumable.Title"

    ItemHeader {
        panel: root.panel
    }
    Well {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Amount {
                objectName: "value"
                Layout.fillWidth: true
                icon: root.panel.valueIcon
                text: root.panel.value
                size: Theme.fontTitle
                color: Theme.gold
            }
            QuantityPicker {
                Layout.fillWidth: true
                model: root.panel.numberOfElements
            }
        }
    }
    GameButton {
        objectName: "use"
        Layout.fillWidth: true
        phrase: "UI.Use"
        onClicked: root.panel.Use()
    }
}
