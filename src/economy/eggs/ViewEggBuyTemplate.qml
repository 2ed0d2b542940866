import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewEggBuy panel

    titlePhrase: panel.forAd ? "ViewEggBuy.Get" : "ViewEggBuy.Title"

    Showcase {
        picture: root.panel.egg.picture
        bedColor: root.panel.egg.color
        tag: root.panel.rarityText
        amount: "x1"
        phrase: "ViewEggBuy.Message"

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            StatChip {
                icon: "icons/points"
                text: root.panel.points
            }
            Countdown {
                objectName: "wait"
                visible: root.panel.forAd
                text: root.panel.timeText
            }
        }
    }
    PurchaseButton {
        forAd: root.panel.forAd
        available: !forAd || root.panel.adDue
        tone: root.panel.buttonTone
        icon: root.panel.priceIcon
        text: root.panel.priceText
        onClicked: root.panel.HandleBuy()
    }
}
