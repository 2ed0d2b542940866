import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Economy

Dialog {
    id: root

    required property ViewShopBuyGear panel

    titlePhrase: panel.forAd ? "StoreBuyFragments.Free" : "StoreBuyFragments.Title"
    tone: panel.forAd ? "orange" : panel.forRubies ? "green" : "blue"

    Showcase {
        picture: root.panel.look.picture
        bedColor: root.panel.look.color
        tag: root.panel.itemClass
        amount: root.panel.look.count

        Amount {
            Layout.fillWidth: true
            icon: "icons/puzzle"
            text: root.panel.look.name
            size: Theme.fontLarge
        }
        Row {
            objectName: "stats"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Repeater {
                model: root.panel.stats

                StatChip {
                    required property var modelData

                    icon: modelData.icon
                    text: modelData.text
                }
            }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.panel.offerAvailable
            muted: true
        }
    }
    PurchaseButton {
        forAd: root.panel.forAd
        tone: root.panel.forRubies ? "orange" : "blue"
        icon: root.panel.iconCost
        text: root.panel.cost
        onClicked: root.panel.HandleBuy()
    }
}
