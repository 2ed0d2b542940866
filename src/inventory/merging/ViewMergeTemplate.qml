pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewMerge panel

    titlePhrase: "MergeItems.Title"
    icon: "icons/u_merge_icon"
    Component.onCompleted: panel.merged.connect(ps.start)

    Card {
        Layout.fillWidth: true
        padding: 20

        MergeFunnel {
            width: parent.width
            result: root.panel.result
            shining: root.panel.full && !root.panel.deadEnd

            Repeater {
                model: root.panel.lists

                ItemSlot {
                    required property ItemMerge row

                    objectName: "slot"
                    size: 108
                    look: row.look
                    onClicked: row.Select()
                }
            }
        }
        Picture {
            id: flash

            anchors.centerIn: parent
            name: "icons/sparkles"
            size: 200
            opacity: 0
        }
    }
    Well {
        Layout.fillWidth: true

        Label {
            objectName: "hint"
            width: parent.width
            phrase: root.panel.deadEnd ? "MergeItems.DeadEnd" : "MergeItems.Hint"
            color: root.panel.deadEnd ? Theme.bad : Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    GameButton {
        objectName: "merge"
        Layout.fillWidth: true
        enabled: root.panel.full
        tone: "blue"
        phrase: "MergeItems.Merge"
        onClicked: root.panel.ButtonMerge()
    }
    ParallelAnimation {
        id: ps

        NumberAnimation {
            target: flash
            property: "scale"
            from: 0.4
            to: 2
            duration: 600
        }
        NumberAnimation {
            target: flash
            property: "opacity"
            from: 1
            to: 0
            duration: 600
        }
    }
}
