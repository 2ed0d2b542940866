import QtQuick
import Corvana.Kit

// Dims the game behind a spinner and swallows every click meanwhile.
Rectangle {
    property LoadingWheel model

    visible: model ? model.shown : false
    color: Theme.shade

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    Spinner {
        anchors.centerIn: parent
        size: 110
    }
}
