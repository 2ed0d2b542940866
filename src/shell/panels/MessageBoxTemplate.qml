import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell

Dialog {
    id: root

    required property MessageBox panel

    title: panel.title
    tone: panel.tone
    closable: false

    MessageCard {
        picture: root.panel.tone === "red" ? "icons/warning" : ""
        text: root.panel.message
        tagged: true
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        GameButton {
            objectName: "ok"
            implicitWidth: 210
            tone: root.panel.tone === "red" ? "orange" : "green"
            text: root.panel.buttonText
            onClicked: root.panel.HandleOk()
        }
        GameButton {
            objectName: "cancel"
            implicitWidth: 210
            visible: text !== ""
            tone: root.panel.buttonTone2
            text: root.panel.buttonText2
            onClicked: root.panel.HandleCancel()
        }
    }
}
