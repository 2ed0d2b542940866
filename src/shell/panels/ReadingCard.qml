import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A longer text on cream, under a picture if there is one. It scrolls once it would leave the screen.
Card {
    property alias picture: picture.name
    property alias text: body.text
    property alias phrase: body.phrase
    property alias tagged: body.tagged

    padding: 18
    Layout.fillWidth: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            id: picture

            Layout.alignment: Qt.AlignHCenter
            visible: name !== ""
            size: 112
        }
        ScrollPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: Math.min(body.implicitHeight + 8, 600)

            Label {
                id: body

                objectName: "message"
                Layout.fillWidth: true
                tagged: true
                size: 20
            }
        }
    }
}
