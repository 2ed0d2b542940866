import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// Stands in the middle of a list that has nobody to show.
ColumnLayout {
    id: root

    property alias icon: picture.name
    property alias phrase: words.phrase

    anchors.centerIn: parent
    width: parent.width - 80
    spacing: Theme.gap

    Picture {
        id: picture

        Layout.alignment: Qt.AlignHCenter
        size: Math.min(140, root.parent.height * 0.4)
    }
    Label {
        id: words

        Layout.fillWidth: true
        size: Theme.fontHeading
        horizontalAlignment: Text.AlignHCenter
        bold: true
    }
}
