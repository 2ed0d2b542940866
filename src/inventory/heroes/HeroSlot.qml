import QtQuick
import Corvana.Kit

// One of a hero's three slots, over the name of what it holds or of what it takes.
ItemCell {
    id: root

    property string phrase

    size: 104

    Glyph {
        x: parent.width - width + 4
        y: -4
        visible: root.empty
        shape: "plus"
        size: 36
        color: Theme.good
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 4
        width: 136
        text: root.empty ? Words.of(root.phrase) : root.look.name
        size: Theme.fontSmall
        bold: true
        muted: root.empty
        wrap: false
        fit: true
        horizontalAlignment: Text.AlignHCenter
    }
}
