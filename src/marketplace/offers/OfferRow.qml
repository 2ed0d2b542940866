import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// An offer at a glance: the goods, who sells them and for how long, and the price.
Pressable {
    id: root

    required property MarketplaceBuyItem offer

    objectName: "offer"
    implicitHeight: 100
    scaleFactor: 0.98
    onClicked: offer.HandleBuy()

    Tile {
        anchors.fill: parent
        padding: 9

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            ItemCell {
                size: 78
                look: root.offer.goods
                enabled: false
            }
            ColumnLayout {
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: root.offer.goods.name
                    bold: true
                    wrap: false
                    fit: true
                }
                Label {
                    Layout.fillWidth: true
                    phrase: "OnlineShopConfirm.Seller"
                    value: root.offer.playerName
                    size: Theme.fontSmall
                    muted: true
                    wrap: false
                }
                RowLayout {
                    spacing: 4

                    Picture {
                        name: "icons/time"
                        size: 20
                    }
                    Label {
                        Layout.fillWidth: true
                        text: root.offer.timeValue
                        size: Theme.fontSmall
                        wrap: false
                        fit: true
                    }
                    Label {
                        text: root.offer.number
                        size: Theme.fontTiny
                        muted: true
                    }
                }
            }
            Slot {
                Layout.preferredWidth: 108
                Layout.fillHeight: true
                padding: 5

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    shape: "right"
                    size: 26
                    color: Theme.gold
                }
                ItemCell {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    size: 68
                    look: root.offer.price
                    enabled: false
                }
            }
        }
    }
}
