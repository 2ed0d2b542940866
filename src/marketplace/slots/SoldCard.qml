import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// A sale that waits to be paid out: the price, what was sold and to whom.
Tile {
    id: root

    required property MarketplaceSoldClaim claim

    objectName: "sold"
    tone: "lemon"
    padding: 9

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ItemCell {
            size: 78
            look: root.claim.price
            enabled: false
        }
        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: root.claim.price.name
                bold: true
                wrap: false
                fit: true
            }
            RowLayout {
                spacing: 6

                ItemCell {
                    size: 46
                    look: root.claim.goods
                    enabled: false
                }
                Label {
                    Layout.fillWidth: true
                    text: root.claim.soldtext
                    size: Theme.fontSmall
                    color: Theme.goodDark
                    maximumLineCount: 2
                    bold: true
                }
            }
        }
        GameButton {
            objectName: "claim"
            implicitWidth: 120
            phrase: "UI.Claim"
            onClicked: root.claim.HandleGet()

            ImagePulseDelayed {
                scaleFactor: 1.06
            }
        }
    }
}
