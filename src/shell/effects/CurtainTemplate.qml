import QtQuick
import Corvana.Kit
import Corvana.Shell

Rectangle {
    id: root

    required property Curtain curtain

    anchors.fill: parent
    visible: curtain.shown
    opacity: curtain.alpha
    color: Theme.backdrop

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }
}
