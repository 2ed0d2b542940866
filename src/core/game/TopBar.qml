import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

// The player's portrait, name and level, and the three counters.
Item {
    id: root

    required property Hud hud
    required property ResourceSpawner spawner
    property alias lordEnabled: lord.enabled
    property alias lordAlert: lordBadge.alert

    signal lordClicked

    implicitWidth: Theme.sceneWidth
    implicitHeight: 96
    Component.onCompleted: {
        spawner.coinTarget = money.target;
        spawner.meatTarget = stat.target;
        spawner.rubiesTarget = rubies.target;
    }

    Plate {
        x: -8
        y: -30
        width: root.width + 16
        height: 116
        tone: "indigo"
        radius: 22
        outline: 3
        lip: 6
        gloss: 0

        MouseArea {
            anchors.fill: parent
        }
    }

    Pressable {
        id: lord

        objectName: "lord"
        x: 8
        y: 7
        width: 86
        height: 88
        onClicked: root.lordClicked()

        Plate {
            anchors.fill: parent
            tone: "gold"
            radius: 22
            outline: 3
            lip: 5
        }

        Plate {
            id: portraitBed

            x: 7
            y: 7
            width: 72
            height: 70
            tone: "blue"
            radius: 16
            outline: 2
            lip: 0
            gloss: 0
        }

        Picture {
            anchors.fill: portraitBed
            anchors.margins: 2
            name: root.hud.lordIcon || "icons/lordDefault"
            fill: Picture.Crop
            radius: 14
        }

        Badge {
            id: lordBadge

            y: -3
        }
    }

    Heading {
        objectName: "lordName"
        x: 104
        y: 6
        height: 28
        maxWidth: 250
        text: root.hud.lordName
        size: 19
    }

    Amount {
        objectName: "level"
        x: root.width - width - 12
        y: 6
        height: 28
        visible: text !== ""
        icon: "icons/battle"
        text: root.hud.levelText
        color: Theme.gold
        size: 19
    }

    Row {
        x: 101
        y: 38
        spacing: 8

        TopBarCounter {
            id: money

            objectName: "money"
            icon: "icons/dollar"
            text: root.hud.money
        }

        TopBarCounter {
            id: stat

            // These two are indexed by StatBox.
            objectName: "stat"
            icon: ["icons/damage", "icons/dps", "icons/meat"][root.hud.statBox]
            text: [root.hud.damage, root.hud.dps, root.hud.meat][root.hud.statBox]
        }

        TopBarCounter {
            id: rubies

            objectName: "rubies"
            icon: "icons/rubby"
            text: root.hud.rubies
        }
    }
}
