import QtQuick
import Corvana.Kit

// Shows where a view stands, in the padding to its right, and can be dragged.
MouseArea {
    id: root

    required property Flickable view
    readonly property real travel: view.contentHeight + view.topMargin + view.bottomMargin - view.height
    readonly property real start: view.originY - view.topMargin

    function dragTo(y: real) {
        view.contentY = start + travel * Math.max(0, Math.min(1, (y - thumb.height / 2) / (height - thumb.height)));
    }

    x: parent.width
    y: 4
    width: 11
    height: parent.height - 8
    visible: travel > 1 && view.contentHeight > 0
    preventStealing: true
    onPressed: mouse => dragTo(mouse.y)
    onPositionChanged: mouse => dragTo(mouse.y)

    Plate {
        id: thumb

        x: 3
        y: root.visible ? Math.round(Math.max(0, Math.min(1, (root.view.contentY - root.start) / root.travel)) * (root.height - height)) : 0
        width: 6
        height: root.visible ? Math.max(36, Math.round(root.height * root.view.height / (root.travel + root.view.height))) : 36
        tone: Theme.isOnLight(root) ? "bronze" : "purple"
        opacity: root.pressed ? 1 : 0.7
        outline: 0
        lip: 0
        gloss: 0
    }
}
