import QtQuick
import Corvana.Kit
import Corvana.Inventory

// An entry's tile; a pack also says what one unit of it yields.
ItemCell {
    id: root

    required property BackpackVirtual row

    objectName: "cell"
    look: row.look
    onClicked: row.Open()

    Heading {
        objectName: "value"
        x: 5
        y: root.isNew ? 13 : 4
        maxWidth: root.width - 10
        text: root.row.value
        size: Theme.fontSmall
        color: Theme.gold
    }
}
