import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewConsumableFragment panel

    titlePhrase: panel.titlePhrase

    ItemHeader {
        panel: root.panel
        count: ""
    }
    Well {
        Layout.fillWidth: true

        Amount {
            objectName: "value"
            anchors.centerIn: parent
            icon: "icons/u_backpack"
            text: root.panel.value
            size: Theme.fontLarge
        }
    }
}
