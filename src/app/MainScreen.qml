pragma ComponentBehavior: Bound
import QtQuick
import Corvana.App
import Corvana.Kit
import Corvana.Shell
import Corvana.Core
import Corvana.Events
import Corvana.Economy
import Corvana.Inventory

// The fight, and the buttons and messages around it.
Item {
    id: root

    required property Scene scene
    // Behind a panel the scenery rests: each of its frames would repaint the panel as well.
    property bool covered: false
    readonly property Game game: scene.game
    readonly property TurningOnGameElements unlocked: scene.unlocked

    FightTemplate {
        id: fight

        anchors.fill: parent
        game: root.game
        weather: root.scene.weather
        lively: !root.covered
    }

    Item {
        anchors.fill: parent
        visible: root.game.started && root.game.hud.monsterShown

        LevelTrack {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 106
            hud: root.game.hud
        }

        FightStatus {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            hud: root.game.hud
            fight: root.game.fight
        }

        NextArrow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 722
            enabled: root.game.hud.nextActive
            onClicked: root.game.GoNextLevelMonster()
        }

        FightHint {
            anchors.bottom: parent.bottom
            visible: root.game.hud.level === 1
            hud: root.game.hud
        }
    }

    // Blue SideButtons, for what comes back every day.
    Column {
        objectName: "leftColumn"
        x: 10
        y: 116
        spacing: 20
        visible: !root.scene.bossEvent.active

        SideButton {
            objectName: "calendarButton"
            visible: root.unlocked.calendar
            icon: "icons/u_calendar"
            captionPhrase: "Calendar.Button"
            alert: root.scene.calendarButton.itsNew
            onClicked: root.scene.calendarButton.HandleClaimButtonClick()
        }
        SideButton {
            objectName: "checkListButton"
            visible: root.unlocked.dailyTask
            icon: "icons/u_check_list"
            captionPhrase: "CheckList.Title"
            alert: root.scene.checkListButton.isNew
            count: root.scene.checkListButton.count
            onClicked: root.scene.checkListButton.HandleOpen()
        }
        ShowSpinOfWheelTemplate {
            visible: root.unlocked.spinOfWheel
            model: root.scene.showSpinOfWheel
        }
    }

    // Purple SideButtons, for events and bonuses.
    Column {
        objectName: "rightColumn"
        x: 466
        y: 116
        spacing: 20
        visible: !root.scene.bossEvent.active

        SideButton {
            objectName: "mergeEvent"
            visible: root.scene.mergeEvent.shown
            tone: "purple"
            icon: root.scene.mergeEvent.icon
            captionPhrase: "WA.Button"
            count: root.scene.mergeEvent.count
            onClicked: root.scene.mergeEvent.OpenWeaponryAppreciation()
        }
        SideButton {
            objectName: "serverEvent"
            visible: root.scene.serverEvent.shown
            tone: "purple"
            icon: root.scene.serverEvent.logo
            caption: root.scene.serverEvent.timer
            onClicked: root.scene.menu.OpenEventPanel()
        }
        BonusTimeButton {
            visible: root.game.started
            timer: root.scene.bonusTime
        }
        IncubatorButton {
            visible: root.game.started
            incubator: root.scene.incubator
        }
    }

    // The air between the two bars, for the flying reward.
    FlyManagerTemplate {
        objectName: "sky"
        manager: root.scene.flies
        y: Theme.topBarHeight
        width: root.width
        height: root.height - Theme.lowerMenuHeight - y
    }

    Optional {
        active: root.scene.bossEvent.active

        BossEventScreen {
            width: root.width
            height: root.height
            boss: root.scene.bossEvent
            onHit: fight.flinchEventMonster()
        }
    }
}
