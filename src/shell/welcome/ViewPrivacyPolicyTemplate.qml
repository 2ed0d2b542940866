import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property ViewPrivacyPolicy panel

    titlePhrase: "Privacy.Title"
    icon: "icons/scroll"
    closable: false

    ReadingCard {
        phrase: "Privacy.Text"
    }
    GameButton {
        objectName: "accept"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 230
        phrase: "Privacy.Accept"
        onClicked: root.panel.Okay()
    }
}
