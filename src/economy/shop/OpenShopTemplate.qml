import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

MainPanel {
    id: root

    required property OpenShop panel
    // In the order of GoToShop.
    readonly property list<Item> sections: [buyRubin, buyDollar, freeChest, buyMeat]
    // The shortage dialog opens the shop among the dialogs. There too the top bar stays in view, for its balances.
    readonly property bool amongDialogs: parent !== null && parent.height >= Theme.sceneHeight

    anchors.topMargin: amongDialogs ? 96 : 0
    backdropOpacity: amongDialogs ? 0.3 : 0.82
    titlePhrase: "Shop.Title"
    icon: "icons/u_shop"

    Connections {
        function onSectionRequested(section: int) {
            scroll.focusOn(root.sections[section], 0.5);
        }

        target: root.panel
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollPane {
            id: scroll

            objectName: "list"
            anchors.fill: parent
            spacing: 16

            ShopSection {
                id: freeChest

                objectName: "chests"
                phrase: "Shop.Section.Chests"
                cards: root.panel.chests

                FreeChestBanner {
                    objectName: "freeChest"
                    width: parent.width
                    card: root.panel.freeChest
                }
            }
            ShopSection {
                objectName: "gear"
                phrase: "Shop.Section.Gear"
                cards: root.panel.gear

                Countdown {
                    objectName: "resetTime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.panel.resetTime
                    size: Theme.fontSmall
                }
            }
            ShopSection {
                objectName: "eggs"
                phrase: "Shop.Section.Eggs"
                cards: root.panel.eggs
            }
            ShopSection {
                objectName: "jumps"
                phrase: "Shop.Section.Jumps"
                cards: root.panel.jumps
            }
            ShopSection {
                id: buyDollar

                objectName: "money"
                phrase: "Shop.Section.Money"
                cards: root.panel.money
            }
            ShopSection {
                id: buyMeat

                objectName: "meat"
                phrase: "Shop.Section.Meat"
                cards: root.panel.meat
                columns: 4
            }
            ShopSection {
                id: buyRubin

                objectName: "rubies"
                phrase: "Shop.Section.Rubies"

                RubySources {
                    width: parent.width
                }
            }
        }
    }
}
