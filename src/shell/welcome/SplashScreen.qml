import QtQuick
import Corvana.Kit
import Corvana.Shell

MouseArea {
    id: root

    required property ViewSplash splash

    objectName: "splash"
    opacity: splash.alpha

    Picture {
        anchors.fill: parent
        name: "scenes/splash"
    }
    Well {
        x: 30
        y: parent.height - 138
        width: parent.width - 60
        height: 88

        Spinner {
            id: wheel

            anchors.verticalCenter: parent.verticalCenter
            size: 56
        }
        Label {
            objectName: "tip"
            anchors.fill: parent
            anchors.leftMargin: wheel.width + Theme.padding
            text: root.splash.loadingMessage
            fit: true
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 38
        text: root.splash.gameVersionText
        size: Theme.fontSmall
    }
}
