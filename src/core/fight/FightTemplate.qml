import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core

// The land, its weather and the monsters, and the taps on them.
Item {
    id: root

    required property Game game
    required property ParticleManager weather
    property bool lively: true
    readonly property MonsterLevel view: game.fight.view

    function flinchEventMonster() {
        eventMonster.squashTo(eventMonster.minScaleY);
    }

    Picture {
        anchors.fill: parent
        name: root.view.background
        fill: Picture.Crop
    }

    Item {
        visible: root.game.hud.monsterShown && !root.view.eventShown

        MonsterSlotTemplate {
            slot: root.view.monsterA
            lively: root.lively
        }

        MonsterSlotTemplate {
            slot: root.view.monsterB
            lively: root.lively
        }
    }

    SquashingPicture {
        id: eventMonster

        objectName: "eventMonster"
        x: 90
        y: 320
        width: 360
        height: 360
        visible: root.game.hud.eventShown || root.view.eventShown
        name: root.game.hud.eventMonster
    }

    Weather {
        y: 90
        width: root.width
        height: 700
        visible: root.lively
        manager: root.weather
    }

    CharacterClickHandler {
        anchors.fill: parent
        visible: root.game.hud.monsterShown
        game: root.game
    }

    FloatingTexts {
        x: root.width / 2
        y: 470
        spawner: root.game.textSpawner
    }
}
