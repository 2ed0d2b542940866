import QtQuick
import Corvana.Kit

// A scrolling grid that builds only the cells in sight. Make each `cellSize` wide and `cellHeight` high.
RowsPane {
    id: root

    property alias delegate: grid.delegate
    readonly property alias view: grid
    property int columns: 5
    property real spacing: 9
    readonly property real cellSize: Math.max(1, Math.floor((width + spacing) / columns - spacing))
    property real cellHeight: cellSize
    // Room around the cells for the marks that stick out of them.
    readonly property real overhang: 6

    flickable: grid
    count: grid.count
    onLayoutNeeded: grid.forceLayout()
    onCentreNeeded: index => grid.positionViewAtIndex(index, GridView.Center)

    Item {
        anchors.fill: parent
        anchors.margins: -root.overhang
        clip: true

        GridView {
            id: grid

            x: root.overhang
            y: root.overhang
            width: root.columns * cellWidth
            height: root.height
            model: root.model
            cellWidth: root.cellSize + root.spacing
            cellHeight: root.cellHeight + root.spacing
            displayMarginBeginning: root.overhang
            displayMarginEnd: root.overhang
            pixelAligned: true
            cacheBuffer: 0
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
        }
    }
}
