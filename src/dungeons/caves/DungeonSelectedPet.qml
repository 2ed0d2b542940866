import QtQuick
import Corvana.Kit

// A pet in its slot; an empty slot beckons with a plus.
ItemCell {
    id: root

    size: 116
    wearer: ""
    isNew: false

    Picture {
        anchors.centerIn: parent
        visible: root.empty
        name: "icons/plus"
        size: 56

        ImagePulse {}
    }
}
