import QtQuick
import Corvana.Kit

// Stands in the middle of a chat list while it has no rows.
Column {
    id: root

    property string picture
    property string phrase
    property bool loading: false

    anchors.centerIn: parent
    width: parent.width - 80
    spacing: Theme.gap

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.loading
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.loading
        name: root.picture
        size: 110
    }
    Label {
        width: root.width
        visible: !root.loading
        phrase: root.phrase
        horizontalAlignment: Text.AlignHCenter
        muted: true
    }
}
