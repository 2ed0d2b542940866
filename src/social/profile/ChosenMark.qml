import QtQuick
import Corvana.Kit

// The tick on the corner of the chosen portrait or flag.
Plate {
    x: parent.width - width + 5
    y: -5
    width: 30
    height: 30
    tone: "green"
    radius: 15
    outline: 2
    lip: 2

    Glyph {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        shape: "check"
        size: 20
    }
}
