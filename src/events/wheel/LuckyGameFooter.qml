import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// The foot of the wheel and of the lucky train: the animation switch, and the way to the other of the two.
RowLayout {
    id: root

    property alias animated: animation.checked
    property alias otherIcon: other.icon
    property alias otherText: other.text
    property alias otherEnabled: other.enabled

    signal animationClicked
    signal otherClicked

    spacing: Theme.gap

    CheckBox {
        id: animation

        objectName: "animation"
        Layout.fillWidth: true
        phrase: "SpinOfWheel.Animation"
        onClicked: root.animationClicked()
    }
    GameButton {
        id: other

        objectName: "otherGame"
        Layout.preferredWidth: 270
        Layout.preferredHeight: 54
        tone: "pink"
        size: 20
        onClicked: root.otherClicked()
    }
}
