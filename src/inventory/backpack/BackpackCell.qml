import QtQuick
import Corvana.Kit
import Corvana.Inventory

// An entry's tile. What one unit of a pack yields is part of its picture.
ItemCell {
    required property BackpackVirtual row

    objectName: "cell"
    look: row.look
    onClicked: row.Open()
}
