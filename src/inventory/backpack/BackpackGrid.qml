pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Inventory

// The cells of a RowModel of BackpackVirtual, followed by enough vacant slots to fill the view.
GridPane {
    id: root

    readonly property int rowsInView: Math.floor((height + spacing) / view.cellHeight)
    readonly property int vacancies: count === 0 ? 0 : Math.max(rowsInView, Math.ceil(count / columns)) * columns - count

    delegate: BackpackCell {
        size: root.cellSize
    }

    Item {
        parent: root.view.contentItem
        y: root.view.originY
        z: -1

        Repeater {
            model: root.vacancies

            ItemCell {
                required property int index
                readonly property int place: root.count + index

                x: place % root.columns * root.view.cellWidth
                y: Math.floor(place / root.columns) * root.view.cellHeight
                size: root.cellSize
                enabled: false
            }
        }
    }
}
