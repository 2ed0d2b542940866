import QtQuick
import QtQuick.Layouts
import Corvana.Kit

// A column of anything, which scrolls when it is taller than the pane.
Item {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias view: flickable

    function focusOn(item: Item, seconds: real) {
        if (seconds > 0)
            ScrollViewFocusFunctions.FocusOnItemTween(flickable, item, seconds);
        else
            ScrollViewFocusFunctions.FocusOnItem(flickable, item);
    }

    implicitWidth: 440
    implicitHeight: column.implicitHeight

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: flickable.width
            spacing: Theme.gap
        }
    }
    ScrollBar {
        view: flickable
    }
}
