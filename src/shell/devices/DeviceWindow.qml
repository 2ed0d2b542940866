import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A modal window of a device service. Its children stand in a ColumnLayout and give it its height.
Rectangle {
    id: root

    default property alias content: column.data
    property alias titlePhrase: frame.titlePhrase
    property alias icon: frame.icon
    property alias closable: frame.closable

    signal closeClicked

    color: Qt.alpha(Theme.backdrop, 0.86)

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    WindowFrame {
        id: frame

        anchors.centerIn: parent
        width: 496
        onCloseClicked: root.closeClicked()

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: Theme.gap
        }
    }
}
