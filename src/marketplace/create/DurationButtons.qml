pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// The five durations of a sale; a locked one lies under its lock button.
RowLayout {
    id: root

    required property RowModel model

    spacing: 6

    Repeater {
        model: root.model

        GameButton {
            id: toggle

            required property ToggleListener row

            objectName: "Toggle_" + row.number
            Layout.fillWidth: true
            implicitWidth: 70
            implicitHeight: 54
            size: 20
            tone: row.isOn ? "green" : "blue"
            dimmed: row.isLocked
            phrase: "OnlineShopSell.Hours"
            value: row.hours
            onClicked: row.OnClick()

            Pressable {
                objectName: "lock"
                anchors.fill: parent
                visible: toggle.dimmed
                onClicked: toggle.row.OnLockClick()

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
