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
        spacing: Theme.gap

        GameButton {
            objectName: "ok"
            Layout.fillWidth: true
            tone: root.panel.tone === "red" ? "orange" : "green"
            text: root.panel.buttonText
            onClicked: root.panel.HandleOk()
        }
        GameButton {
            objectName: "cancel"
            Layout.fillWidth: true
            visible: text !== ""
            tone: root.panel.buttonTone2
            text: root.panel.buttonText2
            onClicked: root.panel.HandleCancel()
        }
    }
}
