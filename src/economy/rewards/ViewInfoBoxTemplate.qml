import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewInfoBox panel

    title: panel.title
    windowWidth: 440
    onBackdropClicked: control.HandleClose()

    MessageCard {
        picture: "icons/info"
        text: root.panel.description
    }
}
