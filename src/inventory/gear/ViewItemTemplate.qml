import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewItem panel

    titlePhrase: panel.pet ? "Item.Title.Pet" : "Item.Title.Gear"

    ItemHeader {
        panel: root.panel
    }
    ItemStats {
        panel: root.panel
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        GameButton {
            objectName: "disassemble"
            Layout.fillWidth: true
            enabled: !root.panel.worn
            tone: "red"
            phrase: "Item.Disassemble"
            onClicked: root.panel.Disassemble()
        }
        GameButton {
            objectName: "sell"
            Layout.fillWidth: true
            visible: root.panel.pet
            tone: "orange"
            icon: "icons/meat"
            phrase: "UI.Sell"
            onClicked: root.panel.Sell()
        }
        GameButton {
            objectName: "upgrade"
            Layout.fillWidth: true
            Layout.columnSpan: root.panel.pet ? 2 : 1
            visible: !root.panel.maxed
            phrase: "UI.Upgrade"
            onClicked: root.panel.Upgrade()

            Badge {
                objectName: "updateDot"
                alert: root.panel.updateDot
            }
        }
        Amount {
            objectName: "maxText"
            Layout.fillWidth: true
            Layout.columnSpan: root.panel.pet ? 2 : 1
            Layout.preferredWidth: 170
            visible: root.panel.maxed
            icon: "icons/crown"
            text: Words.of("Item.Max")
            color: Theme.gold
        }
    }
}
