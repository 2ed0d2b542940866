import QtQuick

// Shows its children at once, and folds them flat with a bounce when they are no longer wanted.
Item {
    id: root

    property bool shown: true
    property real openness: 1
    // What starts out unwanted has nothing to fold.
    property bool ready: false

    visible: shown || folding.running
    enabled: shown
    transform: Scale {
        origin.y: root.height / 2
        yScale: root.shown ? 1 : root.openness
    }
    onShownChanged: if (!shown && ready) folding.restart()
    Component.onCompleted: ready = true

    NumberAnimation {
        id: folding

        target: root
        property: "openness"
        from: 1
        to: 0
        duration: 400
        easing.type: Easing.OutBounce
    }
}
