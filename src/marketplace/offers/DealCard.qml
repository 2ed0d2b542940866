import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// Both sides of an offer, and the time that it has left.
Card {
    id: root

    required property OfferDialog dialog
    property alias goodsPhrase: goods.phrase
    property alias pricePhrase: price.phrase

    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: 0

            DealSide {
                id: goods

                look: root.dialog.goods
                tone: "green"
                onClicked: root.dialog.HandleShowItem()
            }
            Picture {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 60
                name: "icons/swap"
                size: 56
            }
            DealSide {
                id: price

                look: root.dialog.price
                tone: "orange"
                onClicked: root.dialog.HandleShowItem()
            }
        }
        Countdown {
            Layout.alignment: Qt.AlignHCenter
            text: root.dialog.timeValue
        }
    }
}
