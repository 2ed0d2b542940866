import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Inventory

Dialog {
    id: root

    required property ViewNestSpeedUp panel

    titlePhrase: "Egg.SpeedUp"
    icon: "icons/time"

    Card {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            ItemCell {
                size: 132
                look: root.panel.look
                scaleFactor: 1
            }
            ColumnLayout {
                spacing: 8

                Heading {
                    Layout.fillWidth: true
                    text: root.panel.look.name
                    size: Theme.fontLarge
                    horizontalAlignment: Text.AlignLeft
                }
                Tag {
                    text: root.panel.rarity
                    color: root.panel.look.color
                }
                Countdown {
                    objectName: "time"
                    text: root.panel.timeText
                    size: Theme.fontHeading
                }
            }
        }
    }
    SpeedUpOffer {
        icon: "icons/hatch"
        phrase: "Egg.HatchNow"
        saving: root.panel.timeRubies

        GameButton {
            objectName: "rubies"
            tone: "orange"
            price: root.panel.valueRubies
            priceIcon: "icons/rubby"
            onClicked: root.panel.HandleRubies()
        }
    }
    SpeedUpOffer {
        visible: buttonAd.adReady
        icon: "icons/time"
        phrase: "Egg.Shorten"
        saving: Words.of("Egg.AdSaving")

        WatchAdButton {
            id: buttonAd

            onClicked: root.panel.HandleAd()
        }
    }
    SpeedUpOffer {
        visible: root.panel.hasTimeStone
        icon: "icons/warpStone"
        phrase: "Egg.WarpStones"

        GameButton {
            objectName: "timeStone"
            phrase: "UI.Use"
            onClicked: root.panel.UseTimeStone()
        }
    }
}
