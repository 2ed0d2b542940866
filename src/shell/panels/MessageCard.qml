import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A dialog's few sentences on cream, under a picture if there is one.
Card {
    id: root

    property alias picture: picture.name
    property alias text: message.text
    property alias phrase: message.phrase
    property alias value: message.value
    property alias tagged: message.tagged

    padding: 20
    Layout.fillWidth: true

    Column {
        width: parent.width
        spacing: Theme.gap

        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            visible: name !== ""
            size: 96
        }
        Label {
            id: message

            objectName: "message"
            width: parent.width
            height: Math.max(implicitHeight, picture.visible ? 0 : 64)
            horizontalAlignment: Text.AlignHCenter
            size: 20
        }
    }
}
