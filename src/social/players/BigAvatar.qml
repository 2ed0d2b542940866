import QtQuick
import Corvana.Kit
import Corvana.Social

// A photo that grows out of a dimmed screen; a click anywhere puts it away.
Item {
    id: root

    required property ViewBigAvatar model

    visible: model.open || fade.opacity > 0

    Rectangle {
        id: fade

        anchors.fill: parent
        color: Theme.backdrop
        opacity: root.model.open ? 0.9 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 400
            }
        }
    }
    Heading {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 330
        opacity: fade.opacity
        phrase: "Unlock.TapToContinue"
    }
    Avatar {
        objectName: "bigAvatar"
        anchors.centerIn: parent
        picture: root.model.avatar
        size: 440
        scale: root.model.open ? 1 : 0

        Behavior on scale {
            id: growth

            NumberAnimation {
                duration: 300
                easing.type: growth.targetValue > 0 ? Easing.InQuart : Easing.OutQuad
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: root.model.loading
        }
    }
    MouseArea {
        objectName: "fade"
        anchors.fill: parent
        onClicked: root.model.HandleCloseBigAvatar()
    }
}
