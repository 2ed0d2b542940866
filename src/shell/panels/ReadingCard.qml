import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A longer text on cream. It grows with the text, and scrolls once it would leave the screen.
Card {
    property alias text: body.text
    property alias phrase: body.phrase
    property alias tagged: body.tagged

    padding: 18
    Layout.fillWidth: true

    ScrollPane {
        anchors.fill: parent
        implicitHeight: Math.max(110, Math.min(body.implicitHeight + 8, 640))

        Label {
            id: body

            objectName: "message"
            Layout.fillWidth: true
            tagged: true
        }
    }
}
