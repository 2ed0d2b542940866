import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// The goods or the price of an offer, large, under a caption.
ColumnLayout {
    id: root

    property var look
    property alias phrase: caption.phrase
    property alias tone: caption.tone

    signal clicked

    Layout.alignment: Qt.AlignTop
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 8

    Tag {
        id: caption

        Layout.alignment: Qt.AlignHCenter
    }
    ItemCell {
        Layout.alignment: Qt.AlignHCenter
        size: 116
        look: root.look
        onClicked: root.clicked()
    }
    Label {
        Layout.fillWidth: true
        text: root.look.name
        horizontalAlignment: Text.AlignHCenter
        bold: true
        wrap: false
        fit: true
    }
}
