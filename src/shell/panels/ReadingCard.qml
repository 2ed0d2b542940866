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

    Flickable {
        anchors.fill: parent
        implicitHeight: Math.max(110, Math.min(contentHeight, 640))
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Label {
            id: body

            objectName: "message"
            width: parent.width
            tagged: true
        }
    }
}
