import QtQuick
import Corvana.Kit
import Corvana.Core

// Covers the screen, and takes a tap only when it has shown everything.
MouseArea {
    id: root

    required property NewUnlock announcement
    property bool sparkling: false
    property bool revealed: false

    objectName: "unlock"
    anchors.fill: parent
    onClicked: {
        if (revealed)
            announcement.Close();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        opacity: 0.96
    }

    Item {
        x: root.width / 2
        y: 400

        Picture {
            anchors.centerIn: parent
            name: "icons/glow"
            tint: Theme.gold
            size: 420
            opacity: 0.55 * Math.min(1, icon.scale)
        }

        Sunburst {
            anchors.centerIn: parent
            size: 440
            visible: icon.scale > 0
            opacity: root.sparkling ? 1 : 0.5
        }

        Picture {
            anchors.centerIn: parent
            name: "icons/padlock"
            size: 200

            LockController {
                id: lockController

                onEndEffect: reveal.start()
            }
        }

        Picture {
            id: icon

            anchors.centerIn: parent
            name: root.announcement ? root.announcement.icon : ""
            size: 200
            scale: 0
        }
    }

    Heading {
        id: title

        objectName: "unlockTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 600
        maxWidth: 490
        text: root.announcement ? root.announcement.title : ""
        color: Theme.gold
        size: 40
        scale: 0
    }

    Heading {
        objectName: "tapToContinue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 690
        visible: root.revealed
        phrase: "Unlock.TapToContinue"

        TextFadeInOut {}
    }

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 400
        onFinished: root.announcement.StartAmination()
    }

    Connections {
        function onShaking() {
            lockController.startShakeAnimation();
        }

        target: root.announcement
    }

    NumberAnimation {
        running: root.announcement ? root.announcement.closing : false
        target: root
        property: "opacity"
        to: 0
        duration: 400
    }

    SequentialAnimation {
        id: reveal

        onFinished: root.revealed = true

        Pop { item: icon }
        PropertyAction { target: root; property: "sparkling"; value: true }
        Pop { item: title }
        PropertyAction { target: root; property: "sparkling"; value: false }
    }

    component Pop: SequentialAnimation {
        id: pop

        required property Item item

        NumberAnimation { target: pop.item; property: "scale"; to: 2; duration: 400; easing.type: Easing.OutQuad }
        NumberAnimation { target: pop.item; property: "scale"; to: 0.9; duration: 300; easing.type: Easing.OutBounce }
        NumberAnimation { target: pop.item; property: "scale"; to: 1; duration: 200 }
    }
}
