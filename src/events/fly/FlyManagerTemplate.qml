import QtQuick
import Corvana.Kit
import Corvana.Events

// The sky in which the fly roams.
Item {
    id: root

    required property FlyManager manager

    Connections {
        target: root.manager.fly

        function onCaught(place: point) {
            flyKillEffect.x = place.x - flyKillEffect.width / 2;
            flyKillEffect.y = place.y - flyKillEffect.height / 2;
            bursting.restart();
        }
    }
    FlyPicture {
        objectName: "fly"
        x: root.manager.fly.position.x - width / 2
        y: root.manager.fly.position.y - height / 2
        rotation: root.manager.fly.heading
        visible: !root.manager.fly.resting

        Behavior on rotation {
            RotationAnimation {
                duration: 200
                direction: RotationAnimation.Shortest
            }
        }
        MouseArea {
            anchors.fill: parent
            // The fly may have left the spot by the time the finger comes up.
            onPressed: root.manager.OnFlyButtonClicked()
        }
    }
    Picture {
        id: flyKillEffect

        property real progress: 1

        name: "icons/sparkles"
        size: 150
        visible: progress < 1
        scale: 0.4 + progress
        opacity: Math.min(1, 3 * (1 - progress))

        NumberAnimation {
            id: bursting

            target: flyKillEffect
            property: "progress"
            from: 0
            to: 1
            duration: 500
            easing.type: Easing.OutQuad
        }
    }
}
