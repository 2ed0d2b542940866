import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Inventory

// The top of an item's dialog: its tile on turning rays, its name, its class and its description.
Card {
    id: root

    required property ItemDialog panel
    property alias count: cell.count

    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 6

        Item {
            Layout.fillWidth: true
            implicitHeight: 168

            Sunburst {
                anchors.centerIn: parent
                size: 196
                color: Qt.darker(cell.faceColor, 1.05)
            }
            ItemCell {
                id: cell

                objectName: "item"
                anchors.centerIn: parent
                size: 124
                look: root.panel.look
                count: root.panel.look.count === "" ? "" : "x" + root.panel.look.count
                isNew: root.panel.isNew
                enabled: false
            }
            Tag {
                objectName: "itemClass"
                text: root.panel.itemClass
                color: cell.faceColor
            }
        }
        Heading {
            objectName: "itemName"
            Layout.fillWidth: true
            text: root.panel.look.name
            size: Theme.fontLarge
        }
        Label {
            objectName: "description"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.panel.description
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
