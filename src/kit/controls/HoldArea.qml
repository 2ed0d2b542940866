import QtQuick
import Corvana.Kit

// An area that tells a long press from a click.
MouseArea {
    id: root

    property HoldButton model: HoldButton {}

    signal held

    onPressed: model.PointerDown()
    onReleased: model.PointerUp()
    onCanceled: model.Cancel()

    Connections {
        target: root.model

        function onHeld() {
            root.held();
        }
    }
}
