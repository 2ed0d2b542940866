import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Events

SideButton {
    id: root

    required property ShowSpinOfWheel model

    objectName: "wheelButton"
    icon: "icons/u_wheel"
    captionPhrase: "SpinOfWheel.Button"
    onClicked: model.Open()

    Tag {
        objectName: "spins"
        x: Math.max(0, root.width - width + 8)
        y: -8
        visible: text !== ""
        text: root.model.free ? Words.of("UI.Free") : root.model.counterText
        tone: root.model.free ? "red" : "green"
        size: Theme.fontTiny
    }
}
