import QtQuick
import Corvana.App
import Corvana.Core

// The top bar and the lower menu, which stay in reach while a main panel is open.
Item {
    id: root

    required property Scene scene

    TopBar {
        hud: root.scene.game.hud
        spawner: root.scene.resources
        lordEnabled: root.scene.game.started && !root.scene.bossEvent.active
        lordAlert: root.scene.lordButton.itsNew
        onLordClicked: root.scene.lordButton.OpenPanel()
    }

    LowerBar {
        anchors.bottom: parent.bottom
        visible: !root.scene.bossEvent.active
        menu: root.scene.menu
        unreadChat: root.scene.unreadChat
        game: root.scene.game
        unlocked: root.scene.unlocked
    }
}
