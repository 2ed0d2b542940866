import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// The filter, the sort key and the direction of a list.
RowLayout {
    id: root

    required property DropdownList filter
    required property DropdownList order
    required property Item stage
    property bool ascending

    signal flipped

    spacing: 8

    Dropdown {
        objectName: "filter"
        Layout.fillWidth: true
        model: root.filter
        stage: root.stage
        icon: "icons/filter"
    }
    Dropdown {
        objectName: "order"
        Layout.fillWidth: true
        model: root.order
        stage: root.stage
        icon: "icons/sort"
    }
    IconButton {
        objectName: "direction"
        size: 48
        glyph: root.ascending ? "up" : "down"
        onClicked: root.flipped()
    }
}
