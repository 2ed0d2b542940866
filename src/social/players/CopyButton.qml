import QtQuick
import Corvana.Kit

// A small button that says for a moment that it has copied something.
IconButton {
    id: root

    objectName: "copy"
    icon: "icons/copy"
    size: 44
    onClicked: notice.restart()

    Tag {
        id: copied

        anchors.right: parent.right
        anchors.bottom: parent.top
        anchors.bottomMargin: 4
        visible: notice.running
        tone: "green"
        phrase: "Player.Copied"
    }
    PauseAnimation {
        id: notice

        duration: 1200
    }
}
