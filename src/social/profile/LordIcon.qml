import QtQuick
import Corvana.Kit
import Corvana.Social

// One portrait to choose from.
Avatar {
    id: root

    property bool selected: false

    tone: selected ? "gold" : "frame"
    size: 96

    ChosenMark {
        objectName: "chosen"
        visible: root.selected
    }
}
