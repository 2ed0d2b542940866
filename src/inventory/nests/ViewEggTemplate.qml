import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewEgg panel

    titlePhrase: "Egg.Title"

    ItemHeader {
        panel: root.panel
    }
    GameButton {
        objectName: "incubator"
        Layout.fillWidth: true
        icon: "icons/u_incubator"
        phrase: "Egg.Incubator"
        onClicked: root.panel.HandleIncubatorBtn()
    }
}
