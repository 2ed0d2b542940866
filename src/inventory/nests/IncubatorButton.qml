import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

// The main screen's button of the incubator, with the eggs of the first three nests lying in it.
SideButton {
    id: root

    required property Incubator incubator

    objectName: "incubatorButton"
    enabled: incubator.unlocked
    tone: "purple"
    icon: "icons/nest"
    captionPhrase: "Egg.Nests"
    onClicked: incubator.HandleClick()

    Picture {
        anchors.centerIn: parent
        visible: !root.incubator.unlocked
        name: "icons/padlock"
        size: 34
    }
    Repeater {
        model: root.incubator.eggs

        Item {
            id: nest

            required property int index
            required property var modelData

            objectName: "mirroredEgg"
            x: 16 * index + 2
            y: index === 1 ? 8 : 12
            width: 28
            height: 28
            visible: modelData.picture !== ""

            Sunburst {
                objectName: "glow"
                anchors.centerIn: parent
                visible: nest.modelData.hatched
                size: 46
            }
            Picture {
                name: nest.modelData.picture
                size: 28
            }
        }
    }
}
