pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Inventory

// The stats that an item has: up to three in a row, or four in a square.
Well {
    id: root

    required property ItemDialog panel
    readonly property var allStats: [
        { name: "damage", icon: "icons/damage", phrase: "Item.Damage", text: panel.damage },
        { name: "dps", icon: "icons/dps", phrase: "Item.DPS", text: panel.dps },
        { name: "critical", icon: "icons/critical", phrase: "Item.Critical", text: panel.critical },
        { name: "shield", icon: "icons/defence", phrase: "Item.Defence", text: panel.shield }
    ]
    readonly property var stats: allStats.filter(stat => stat.text !== "")

    Layout.fillWidth: true
    padding: 8

    GridLayout {
        anchors.fill: parent
        columns: root.stats.length < 4 ? 3 : 2
        columnSpacing: 6
        rowSpacing: 6

        Repeater {
            model: root.stats

            StatChip {
                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: modelData.icon
                captionPhrase: modelData.phrase
                text: modelData.text
                textColor: Theme.good
            }
        }
    }
}
