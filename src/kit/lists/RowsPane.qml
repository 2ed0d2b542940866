pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit

// What ListPane and GridPane share: the scroll bar, the status line, paging and focusing on a row.
Item {
    id: root

    // A RowModel, or anything else that a view takes.
    property var model
    property FromInternetMessage status
    property string emptyPhrase
    property Flickable flickable
    property int count
    readonly property bool nearEnd: count > 0 && flickable.contentY + flickable.height + 60 >= flickable.originY + flickable.contentHeight

    signal endReached
    signal layoutNeeded
    signal centreNeeded(int index)

    function focusOn(index: int, seconds: real) {
        const before = Qt.point(flickable.contentX, flickable.contentY);
        layoutNeeded();
        centreNeeded(index);
        if (seconds <= 0)
            return;
        const centre = Qt.point(flickable.contentX + flickable.width / 2, flickable.contentY + flickable.height / 2);
        flickable.contentX = before.x;
        flickable.contentY = before.y;
        ScrollViewFocusFunctions.FocusAtPointTween(flickable, centre, seconds);
    }

    function reportEnd() {
        layoutNeeded();
        if (nearEnd)
            endReached();
    }

    implicitWidth: 440
    implicitHeight: 300
    // Later, because the owner answers by changing the model, which a view cannot bear while it lays out.
    onNearEndChanged: endCheck.restart()

    Timer {
        id: endCheck

        interval: 1
        onTriggered: root.reportEnd()
    }
    Connections {
        target: root.model instanceof RowModel ? root.model : null

        // The delegate has to go now, while its row still lives.
        function onRowRemoved() {
            root.layoutNeeded();
        }

        function onFocusRequested(index: int, duration: real) {
            root.focusOn(index, duration);
        }
    }
    ScrollBar {
        view: root.flickable
    }
    Label {
        anchors.centerIn: parent
        width: parent.width - 60
        visible: root.count === 0 && !(root.status && root.status.shown)
        phrase: root.emptyPhrase
        horizontalAlignment: Text.AlignHCenter
        muted: true
    }
    // Rows fade behind a failure, which would be lost among them.
    Binding {
        target: root.flickable
        property: "opacity"
        value: root.status && root.status.shown && root.status.error ? 0.3 : 1
    }
    Optional {
        active: root.status !== null

        Tile {
            anchors.centerIn: root
            z: 1
            width: Math.min(root.width - 30, 400)
            visible: root.status ? root.status.shown : false
            padding: 18

            StatusLine {
                anchors.fill: parent
                model: root.status
            }
        }
    }
}
