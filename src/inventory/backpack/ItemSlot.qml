import QtQuick
import Corvana.Kit

// A place for an item that the player picks; a plus beckons while it is empty.
ItemCell {
    id: root

    isNew: false

    Picture {
        anchors.centerIn: parent
        visible: root.empty
        name: "icons/plus"
        size: Math.round(root.size * 0.42)

        ImagePulse {}
    }
}
