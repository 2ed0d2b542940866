import QtQuick
import Corvana.Kit

// An icon that hops out, rests for a moment, flies to a counter and fades there.
Item {
    id: root

    property int duration: 1500
    property point rest
    property point goal
    readonly property bool busy: flight.running

    function play(picture: string, from: point, restAt: point, counter: Item) {
        icon.name = picture;
        x = from.x;
        y = from.y;
        rest = restAt;
        goal = parent.mapFromItem(counter, counter.width / 2, counter.height / 2);
        opacity = 1;
        flight.start();
    }

    objectName: "flyingIcon"
    visible: busy

    Picture {
        id: icon

        anchors.centerIn: parent
        size: 38
    }

    SequentialAnimation {
        id: flight

        ParallelAnimation {
            NumberAnimation { target: root; property: "scale"; from: 0.2; to: 1; duration: 250; easing.type: Easing.OutBack }
            NumberAnimation { target: root; property: "x"; to: root.rest.x; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "y"; to: root.rest.y; duration: 500; easing.type: Easing.OutBounce }
        }
        ParallelAnimation {
            NumberAnimation { target: root; property: "x"; to: root.goal.x; duration: root.duration; easing.type: Easing.InOutQuad }
            NumberAnimation { target: root; property: "y"; to: root.goal.y; duration: root.duration; easing.type: Easing.InOutQuad }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: root.duration / 2 }
    }
}
