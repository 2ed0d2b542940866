import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewCreateEgg panel

    titlePhrase: "Egg.Create"

    ItemHeader {
        panel: root.panel
    }
    Well {
        Layout.fillWidth: true
        padding: 10

        RowLayout {
            anchors.fill: parent
            spacing: 8

            StatChip {
                objectName: "costFragments"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: root.panel.look.picture
                captionPhrase: "Egg.Fragments"
                text: root.panel.costFragments
                textColor: root.panel.enoughFragments ? Theme.good : Theme.bad
                size: Theme.fontHeading
            }
            StatChip {
                objectName: "costMoney"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "icons/dollar"
                captionPhrase: "Egg.Price"
                text: root.panel.costMoney
                textColor: root.panel.enoughMoney ? Theme.good : Theme.bad
                size: Theme.fontHeading
            }
        }
    }
    GameButton {
        objectName: "create"
        Layout.fillWidth: true
        enabled: root.panel.enoughFragments
        tone: "blue"
        icon: "icons/egg"
        phrase: "Egg.Create"
        onClicked: root.panel.HandleCreateBtn()
    }
}
