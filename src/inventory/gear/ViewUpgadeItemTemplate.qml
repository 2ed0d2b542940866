import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewUpgadeItem panel

    titlePhrase: "Item.Upgrade.Title"

    Card {
        Layout.fillWidth: true
        padding: 18

        ColumnLayout {
            width: parent.width
            spacing: Theme.padding

            Heading {
                Layout.fillWidth: true
                text: root.panel.look.name
                size: Theme.fontLarge
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 22

                ItemCell {
                    size: 120
                    look: root.panel.look
                    enabled: false
                }
                Glyph {
                    shape: "plus"
                    size: 40
                    color: Theme.gold
                }
                ItemSlot {
                    objectName: "duplicate"
                    size: 120
                    look: root.panel.duplicate
                    placeholder: root.panel.look.picture
                    onClicked: root.panel.SelectItem()
                }
            }
            Label {
                Layout.fillWidth: true
                phrase: "Item.Upgrade.Hint"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Well {
        Layout.fillWidth: true
        padding: 8

        RowLayout {
            anchors.fill: parent

            StatChip {
                objectName: "fragments"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: root.panel.classFragmentLook.picture
                caption: root.panel.classFragmentLook.name
                text: root.panel.fragments
                textColor: root.panel.isFragments ? Theme.good : Theme.bad
            }
            StatChip {
                objectName: "cost"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: root.panel.priceIcon
                captionPhrase: "Item.Price"
                text: root.panel.price
                textColor: root.panel.affordable ? Theme.good : Theme.bad
            }
        }
    }
    GameButton {
        objectName: "upgrade"
        Layout.fillWidth: true
        enabled: root.panel.canUpgrade
        phrase: "UI.Upgrade"
        onClicked: root.panel.Upgrade()
    }
}
