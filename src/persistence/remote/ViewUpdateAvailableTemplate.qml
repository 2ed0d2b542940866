import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Persistence
import Corvana.Shell

Dialog {
    id: root
    required property ViewUpdateAvailable panel

    titlePhrase: "UpdateAvailable.Title"

    MessageCard {
        picture: "icons/gift"
        phrase: "UpdateAvailable.Message"
    }
    GameButton {
        objectName: "update"
        Layout.fillWidth: true
        phrase: "UpdateAvailable.Button"
        onClicked: root.panel.OpenMarket()
    }
}
