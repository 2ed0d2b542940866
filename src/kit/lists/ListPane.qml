import QtQuick
import Corvana.Kit

// A scrolling list that builds only the rows in sight.
RowsPane {
    id: root

    property alias delegate: list.delegate
    property alias spacing: list.spacing
    readonly property alias view: list
    property bool horizontal: false
    // Keeps the newest row in sight, unless the player has scrolled away from it.
    property bool followEnd: false
    property bool pinnedToEnd: true

    function keepEnd() {
        if (followEnd && pinnedToEnd && !list.moving)
            list.positionViewAtEnd();
    }

    flickable: list
    count: list.count
    onLayoutNeeded: list.forceLayout()
    onCentreNeeded: index => list.positionViewAtIndex(index, ListView.Center)

    Timer {
        id: follow

        interval: 1
        onTriggered: root.keepEnd()
    }
    ListView {
        id: list

        anchors.fill: parent
        model: root.model
        orientation: root.horizontal ? ListView.Horizontal : ListView.Vertical
        spacing: 8
        clip: true
        pixelAligned: true
        cacheBuffer: 0
        // After a jump over rows of uneven height, the view would leave the topmost one undrawn.
        displayMarginBeginning: root.followEnd ? height : 0
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        onCountChanged: {
            if (count === 0)
                root.pinnedToEnd = true;
            follow.restart();
        }
        onHeightChanged: follow.restart()
        onContentYChanged: {
            if (!follow.running)
                root.pinnedToEnd = contentY + height + 60 >= originY + contentHeight;
        }
    }
}
