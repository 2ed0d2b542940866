import QtQuick
import Corvana.Kit

// Stands in the middle of a list while it has no rows.
Column {
    id: root

    property string picture
    property string phrase
    property bool loading: false

    anchors.centerIn: parent
    width: parent.width - 60
    spacing: Theme.gap

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.loading
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.loading
        name: root.picture
        size: Math.min(140, root.parent.height * 0.4)
    }
    Label {
        width: root.width
        visible: !root.loading
        phrase: root.phrase
        size: Theme.fontBody + 2
        horizontalAlignment: Text.AlignHCenter
        bold: true
    }
}
