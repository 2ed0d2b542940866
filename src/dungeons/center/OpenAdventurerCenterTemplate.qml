import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Dungeons

MainPanel {
    id: root

    required property OpenAdventurerCenter panel

    titlePhrase: "Center.Title"
    icon: "icons/castle"

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: 12
            columnSpacing: 12

            CenterButton {
                objectName: "shop"
                tile: root.panel.shop
                icon: "icons/u_shop"
                scenery: "backgrounds/0"
                phrase: "Center.Shop"
                counted: true
                onClicked: root.panel.HandleShop()
            }
            CenterButton {
                objectName: "incubator"
                tile: root.panel.incubator
                icon: "icons/u_incubator"
                scenery: "backgrounds/1"
                phrase: "Center.Incubator"
                counted: true
                onClicked: root.panel.HandleIncubator()
            }
            CenterButton {
                objectName: "friends"
                tile: root.panel.friends
                icon: "icons/u_friends"
                scenery: "backgrounds/2"
                phrase: "Center.Friends"
                onClicked: root.panel.HandleFriends()
            }
            CenterButton {
                objectName: "expedition"
                tile: root.panel.expedition
                icon: "icons/u_expedition"
                scenery: "backgrounds/3"
                phrase: "Center.Expedition"
                onClicked: root.panel.HandleExpedition()
            }
            CenterButton {
                objectName: "dungeons"
                tile: root.panel.dungeons
                icon: "icons/u_dungeon"
                scenery: "backgrounds/cave"
                phrase: "Center.Caves"
                onClicked: root.panel.HandleDungeon()
            }
            CenterButton {
                objectName: "marketplace"
                tile: root.panel.marketplace
                icon: "icons/u_marketplace"
                scenery: "backgrounds/4"
                phrase: "Center.Marketplace"
                onClicked: root.panel.HandleMarketplace()
            }
        }
    }
}
