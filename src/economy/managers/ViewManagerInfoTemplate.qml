import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewManagerInfo panel

    title: panel.title

    MessageCard {
        picture: root.panel.icon
        text: root.panel.description
    }
    Well {
        Layout.fillWidth: true
        padding: 10

        RowLayout {
            anchors.fill: parent
            spacing: 6

            StatChip {
                objectName: "from"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                captionPhrase: "Managers.Now"
                text: root.panel.fromText
                size: Theme.fontHeading
            }
            Glyph {
                shape: "right"
                size: 34
                color: Theme.gold
            }
            StatChip {
                objectName: "to"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                captionPhrase: "Managers.Next"
                text: root.panel.toText
                textColor: Theme.good
                size: Theme.fontHeading
            }
        }
    }
    GameButton {
        objectName: "confirm"
        Layout.fillWidth: true
        enabled: root.panel.affordable
        phrase: "UI.Upgrade"
        price: root.panel.price
        priceIcon: root.panel.priceIcon
        onClicked: root.panel.HandleUpdate()
    }
}
