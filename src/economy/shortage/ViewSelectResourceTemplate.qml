import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewSelectResource panel

    title: panel.nameText

    ResourceCounters {
        picker: root.panel
        emptyPhrase: "NotEnough.NotFound"
    }
    GameButton {
        objectName: "use"
        Layout.fillWidth: true
        icon: root.panel.icon
        text: root.panel.useBtnText
        onClicked: root.panel.HandleUse()
    }
}
