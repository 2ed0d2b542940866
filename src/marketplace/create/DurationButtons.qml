pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// The five durations of a sale; a locked one lies under its lock button.
RowLayout {
    id: root

    required property ToggleGroupManager model

    spacing: 6

    Repeater {
        model: root.model.hours.length

        GameButton {
            id: toggle

            required property int index
            readonly property int number: index + 1

            objectName: "Toggle_" + number
            Layout.fillWidth: true
            implicitWidth: 70
            implicitHeight: 54
            size: 20
            tone: root.model.selected === number ? "green" : "blue"
            dimmed: root.model.locked[index]
            phrase: "OnlineShopSell.Hours"
            value: root.model.hours[index]
            onClicked: root.model.OnToggleChanged(number)

            Pressable {
                objectName: "lock"
                anchors.fill: parent
                visible: toggle.dimmed
                onClicked: root.model.OnLockClick(toggle.number)

                Picture {
                    x: parent.width - 22
                    y: -12
                    name: "icons/padlock"
                    size: 28
                }
            }
        }
    }
}
