import QtQuick
import Corvana.Kit
import Corvana.Core

// Tells a new player what to do, in the place that the lower menu takes from the second level on.
Item {
    id: root

    required property Hud hud

    implicitWidth: Theme.sceneWidth
    implicitHeight: Theme.lowerMenuHeight

    Picture {
        x: 26
        y: 4
        name: root.hud.nextActive ? "icons/trophy" : root.hud.boss ? "icons/crown" : "icons/tap"
        size: 64
    }

    Heading {
        objectName: "fightHint"
        x: 100
        width: root.width - x - 26
        height: 72
        wrap: true
        phrase: root.hud.nextActive ? "Game.HintNext" : root.hud.boss ? "Game.HintBoss" : "Game.HintTap"
    }
}
