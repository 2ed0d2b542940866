import QtQuick
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewInfoBox panel

    title: panel.look.name
    windowWidth: 440
    onBackdropClicked: control.HandleClose()

    Showcase {
        picture: root.panel.look.picture
        amount: root.panel.look.count
        bedColor: root.panel.look.color
        message: root.panel.description
    }
}
