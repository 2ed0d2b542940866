import QtQuick
import Corvana.Kit
import Corvana.Shell

// The placeholder that plays where an advertiser's video would.
Rectangle {
    id: root

    required property AdPlayer player
    readonly property bool earned: player.secondsLeft === 0

    objectName: "AdScreen"
    color: Theme.backdrop

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
    Tag {
        x: 20
        y: 32
        tone: "gray"
        phrase: "Ads.Screen.Tag"
    }
    IconButton {
        objectName: "close"
        x: parent.width - width - 20
        y: 20
        size: 54
        tone: "red"
        glyph: "cross"
        onClicked: root.player.Close()
    }
    Plate {
        id: poster

        x: 20
        y: 100
        width: parent.width - 40
        height: 640
        radius: 28
        outline: 3
        lip: 8
        gloss: 0

        Sunburst {
            anchors.centerIn: goblet
            size: 440
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            maxWidth: parent.width - 40
            phrase: "Ads.Screen.Title"
            color: Theme.gold
            size: 42
        }
        Picture {
            id: goblet

            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            name: "icons/trophy"
            size: 200

            ImagePulse {}
        }
        Picture {
            x: 50
            y: 330
            name: "icons/meat"
            size: 120
        }
        Picture {
            x: parent.width - width - 50
            y: 330
            name: "icons/potion"
            size: 120
        }
        MessageCard {
            x: 18
            y: parent.height - height - 26
            width: parent.width - 36
            phrase: "Ads.Screen.Pitch"
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: poster.bottom
        anchors.topMargin: 36
        width: 420
        spacing: 20

        Bar {
            objectName: "countdown"
            width: parent.width
            height: 40
            icon: "icons/gift"
            tone: root.earned ? "green" : "gold"
            fill: root.player.progress
            text: root.earned ? Words.of("Ads.Screen.Earned") : Words.withValue("Ads.Screen.Wait", root.player.secondsLeft)
        }
        Label {
            width: parent.width
            visible: !root.earned
            horizontalAlignment: Text.AlignHCenter
            phrase: "Ads.Screen.Skip"
            muted: true
        }
        GameButton {
            objectName: "collect"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 68
            visible: root.earned
            phrase: "Ads.Screen.Collect"
            onClicked: root.player.Close()
        }
    }
}
