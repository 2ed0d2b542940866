import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property SelectBackpackItem panel

    titlePhrase: "SelectItem.Title"
    icon: "icons/u_backpack"
    windowWidth: 504

    Card {
        Layout.fillWidth: true

        BackpackGrid {
            readonly property int rows: Math.max(3, Math.min(6, Math.ceil(count / columns)))

            anchors.fill: parent
            implicitHeight: rows * view.cellHeight - spacing
            model: root.panel.cells
            emptyPhrase: "SelectItem.Empty"
        }
    }
    GameButton {
        objectName: "remove"
        Layout.fillWidth: true
        visible: root.panel.removeShown
        enabled: root.panel.removeEnabled
        tone: "red"
        phrase: "SelectItem.Remove"
        onClicked: root.panel.Remove()
    }
}
