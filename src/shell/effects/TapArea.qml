import QtQuick
import Corvana.Shell

// Turns every finger, or the left mouse button, that comes down on `target` into one `tapped` and a ring.
// A press leaves a claw mark on the target, at most one a frame.
MultiPointTouchArea {
    id: root

    required property Item target
    property bool clawsOnMiss: true

    signal tapped

    function slash() {
        claws.take().play(mapFromItem(target, target.width / 2, target.height / 2));
    }

    // Without a point to reuse, Qt makes a new one for every click of the mouse and never frees it.
    touchPoints: TouchPoint {}
    onPressed: touches => {
        for (const touch of touches) {
            if (target.contains(mapToItem(target, touch.x, touch.y))) {
                tapped();
                circles.take().play(Qt.point(touch.x, touch.y));
                Qt.callLater(slash);
            }
        }
        if (clawsOnMiss)
            Qt.callLater(slash);
    }

    EffectPool {
        id: claws

        delegate: ClawAnimation {}
    }

    EffectPool {
        id: circles

        delegate: TouchCircle {}
    }
}
