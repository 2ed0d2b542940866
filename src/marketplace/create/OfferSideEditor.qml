import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Inventory
import Corvana.Marketplace

// One side of a new offer: the place for its item, and its count.
RowLayout {
    id: root

    required property NumberOfElements2 count
    property alias look: slot.look
    property alias phrase: caption.phrase
    property alias tone: caption.tone

    signal picking

    spacing: Theme.gap

    ItemSlot {
        id: slot

        objectName: "pick"
        size: 100
        onClicked: root.picking()
    }
    ColumnLayout {
        spacing: 3

        RowLayout {
            Tag {
                id: caption
            }
            Label {
                Layout.fillWidth: true
                text: root.count.valueKilo
                size: Theme.fontSmall
                horizontalAlignment: Text.AlignRight
                muted: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: slot.empty ? Words.of("OnlineShopSell.TapToPick") : slot.look.name
            muted: slot.empty
            bold: !slot.empty
            wrap: false
            fit: true
        }
        CountField {
            model: root.count
        }
    }
}
