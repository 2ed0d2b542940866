import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewRate panel

    titlePhrase: "Rate.Title"
    closable: false

    MessageCard {
        picture: "icons/like"
        phrase: "Rate.Message"
    }
    Well {
        Layout.fillWidth: true

        Amount {
            anchors.centerIn: parent
            icon: "icons/rubby"
            text: "+" + root.panel.reward
            size: Theme.fontLarge
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "no"
            Layout.fillWidth: true
            tone: "red"
            phrase: "UI.No"
            onClicked: root.panel.HandleNo()
        }
        GameButton {
            objectName: "yes"
            Layout.fillWidth: true
            phrase: "UI.Yes"
            onClicked: root.panel.HandleYes()
        }
    }
}
