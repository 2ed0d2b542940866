import QtQuick
import Corvana.Kit

// A progress bar with an optional caption across it and an icon on its left end.
Item {
    id: root

    property ProgressBar model
    property real fill: model ? model.fill : 0
    property string tone: "green"
    property color color: Theme.clear
    property string text
    property string icon

    implicitWidth: 240
    implicitHeight: 28

    Plate {
        id: track

        anchors.fill: parent
        tone: "night"
        radius: height * 0.45
        outline: height < 20 ? 2 : 2.5
        lip: -2
        gloss: 0
    }
    // A short fill is cut from a plate that is still wide enough to keep its round end.
    Item {
        width: root.fill > 0 ? Math.round(track.outline + Math.min(1, root.fill) * (root.width - track.outline)) : 0
        height: root.height
        visible: width > 0
        clip: width < height

        Plate {
            width: Math.max(parent.width, height)
            height: parent.height
            tone: root.tone
            color: root.color
            radius: track.radius
            outline: track.outline
            lip: height < 20 ? 0 : 3
        }
    }
    Heading {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        maxWidth: root.width - 16
        text: root.text
        size: Math.max(12, Math.round(root.height * 0.58))
    }
    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: -Math.round(width * 0.4)
        name: root.icon
        size: Math.round(root.height * 1.45)
    }
}
