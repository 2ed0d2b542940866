pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Shell
import Corvana.Core
import Corvana.Social

// The lower menu: five buttons, each of which appears with its feature and toggles a main panel.
Item {
    id: root

    required property LowerMenu menu
    required property LogicChatNew unreadChat
    required property Game game
    required property TurningOnGameElements unlocked

    implicitWidth: Theme.sceneWidth
    implicitHeight: Theme.lowerMenuHeight

    Plate {
        x: -8
        width: root.width + 16
        height: root.height + 20
        visible: root.menu.backgroundShown
        tone: "indigo"
        radius: 12
        outline: 3
        lip: 0
        gloss: 0

        MouseArea {
            anchors.fill: parent
        }
    }

    // The places of the buttons that are still to come.
    Repeater {
        model: root.menu.backgroundShown ? buttons.children.length : 0

        Slot {
            required property int index
            readonly property Item button: buttons.children[index]

            x: button.x + 3
            y: 14
            width: button.width - 6
            height: 74
            visible: !button.visible
            tone: "well"

            Picture {
                anchors.centerIn: parent
                name: "icons/padlock"
                size: 40
                overlay: Theme.textMuted
                opacity: 0.3
            }
        }
    }

    Item {
        id: buttons

        y: 9

        MenuButton {
            objectName: "menuBackpack"
            lit: root.menu.litButton === LowerMenu.Backpack
            x: 4
            icon: "icons/u_backpack"
            phrase: "Menu.Backpack"
            unlocked: root.unlocked.backpack
            counter: root.game.backpackBadge
            onClicked: root.menu.OpenBackpackPanel()
        }

        MenuButton {
            objectName: "menuHeroes"
            lit: root.menu.litButton === LowerMenu.Heroes
            x: 107
            icon: "icons/u_heros"
            phrase: "Menu.Heroes"
            unlocked: root.unlocked.heroes
            onClicked: root.menu.OpenHeroPanel()
        }

        MenuButton {
            objectName: "menuAdventure"
            lit: root.menu.litButton === LowerMenu.Adventure
            x: 210
            major: true
            icon: "icons/castle"
            phrase: "Menu.Adventure"
            unlocked: root.unlocked.adventure
            counter: root.game.shopBadge
            onClicked: root.menu.OpenShopPanel()
        }

        MenuButton {
            objectName: "menuUpgrades"
            lit: root.menu.litButton === LowerMenu.Upgrades
            x: 333
            icon: "icons/u_updates"
            phrase: "Menu.Upgrades"
            unlocked: root.unlocked.upgrade
            counter: root.game.managersBadge
            onClicked: root.menu.OpenManagersPanel()
        }

        MenuButton {
            objectName: "menuChat"
            lit: root.menu.litButton === LowerMenu.Chat
            x: 436
            icon: "icons/u_chat"
            phrase: "Menu.Chat"
            unlocked: root.unlocked.chat
            counter: root.unreadChat.counterBoxIndividual
            onClicked: root.menu.OpenChatPanel()

            Badge {
                objectName: "announcementBadge"
                x: -2
                tone: "blue"
                model: root.unreadChat.counterBoxGlobal
            }
        }
    }
}
