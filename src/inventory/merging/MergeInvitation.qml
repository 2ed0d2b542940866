pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Inventory

// The backpack's last tab: an example of a merge, and the way to the real thing.
ColumnLayout {
    id: root

    required property ShowMergeItem model

    spacing: Theme.gap

    MergeFunnel {
        Layout.alignment: Qt.AlignCenter
        Layout.topMargin: Theme.padding
        result: root.model.exampleResult
        shining: root.model.unlocked

        Repeater {
            model: 3

            ItemCell {
                size: 108
                look: root.model.exampleSource
                enabled: false
            }
        }
    }
    Label {
        Layout.fillWidth: true
        visible: !root.model.unlocked
        phrase: "MergeItems.Locked"
        value: root.model.unlockLevel
        horizontalAlignment: Text.AlignHCenter
    }
    GameButton {
        objectName: "openMerge"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        implicitWidth: 360
        enabled: root.model.unlocked
        tone: "blue"
        icon: root.model.unlocked ? "icons/u_merge_icon" : "icons/padlock"
        phrase: "MergeItems.Title"
        onClicked: root.model.Open()
    }
}
