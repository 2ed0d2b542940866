pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// What an offer holds, as centred rows of prizes.
Item {
    id: root

    // A list of ItemLooks.
    property var looks: []
    readonly property int columns: looks.length > 4 ? Math.ceil(looks.length / 2) : looks.length
    readonly property int cellWidth: 100
    readonly property int cellHeight: 112

    objectName: "preview"
    Layout.fillWidth: true
    implicitHeight: looks.length > columns ? 2 * cellHeight : cellHeight

    Repeater {
        model: root.looks

        RewardCard {
            required property int index
            required property var modelData
            readonly property int line: Math.floor(index / root.columns)
            readonly property int inLine: Math.min(root.columns, root.looks.length - line * root.columns)

            x: Math.round((root.width - width) / 2 + (index % root.columns - (inLine - 1) / 2) * root.cellWidth)
            y: line * root.cellHeight
            size: 80
            look: modelData
        }
    }
}
