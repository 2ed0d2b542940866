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
    // The offers out of sight are made once the panel has come to rest, so that the opening frames spend their time
    // on what is in sight.
    property bool drawn: false
    property bool made: false

    function isInSight(section: Item): bool {
        // Until the column lays the sections out, all lie at the top.
        return drawn || made && section.y > 0 && section.y < scroll.view.contentY + scroll.height;
    }

    anchors.topMargin: amongDialogs ? 96 : 0
    backdropOpacity: amongDialogs ? 0.3 : 0.82
    titlePhrase: "Shop.Title"
    icon: "icons/u_shop"
    Component.onCompleted: made = true

    Connections {
        function onSectionRequested(section: int) {
            scroll.focusOn(root.sections[section], 0.5);
        }

        function onOpened() {
            root.drawn = true;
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
                made: root.isInSight(this)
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
                made: root.isInSight(this)
                cards: root.panel.eggs
            }
            ShopSection {
                objectName: "jumps"
                phrase: "Shop.Section.Jumps"
                made: root.isInSight(this)
                cards: root.panel.jumps
            }
            ShopSection {
                id: buyDollar

                objectName: "money"
                phrase: "Shop.Section.Money"
                made: root.isInSight(this)
                cards: root.panel.money
            }
            ShopSection {
                id: buyMeat

                objectName: "meat"
                phrase: "Shop.Section.Meat"
                made: root.isInSight(this)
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
