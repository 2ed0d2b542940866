import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// A sell slot: locked or free, with its offer or its claim card lying on top.
Item {
    id: root

    required property SellSlot row
    readonly property bool publishing: row.face === SellSlot.Publishing

    objectName: "slot" + row.slotNumber
    implicitHeight: 100
    visible: row.face !== SellSlot.Hidden
    scale: row.face === SellSlot.Hidden ? 0 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 400
            easing.type: Easing.OutBounce
        }
    }

    Slot {
        anchors.fill: parent
        visible: root.row.face === SellSlot.Locked

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            Picture {
                name: "icons/padlock"
                size: 60
            }
            Label {
                Layout.fillWidth: true
                phrase: "OnlineShop.Unlock"
                value: root.row.slotNumber
                size: 20
                bold: true
            }
            GameButton {
                objectName: "unlock"
                implicitWidth: 124
                tone: "orange"
                priceIcon: "icons/rubby"
                price: root.row.unlockValue
                onClicked: root.row.HandleUnlockButton()
            }
        }
    }
    Pressable {
        objectName: "free"
        anchors.fill: parent
        visible: root.row.face === SellSlot.Free || root.publishing
        enabled: !root.publishing
        scaleFactor: 0.98
        onClicked: root.row.HandleOpen()

        Tile {
            anchors.fill: parent
            tone: "mint"

            Row {
                anchors.centerIn: parent
                spacing: Theme.padding

                Spinner {
                    visible: root.publishing
                    size: 52
                }
                Picture {
                    visible: !root.publishing
                    name: "icons/plus"
                    size: 52

                    ImagePulseDelayed {}
                }
                Heading {
                    anchors.verticalCenter: parent.verticalCenter
                    phrase: root.publishing ? "UI.Wait" : "OnlineShop.FreeSlot"
                }
            }
        }
    }
    Folding {
        anchors.fill: parent
        shown: root.row.face === SellSlot.OnSale

        OfferRow {
            anchors.fill: parent
            offer: root.row.offer
        }
    }
    Folding {
        anchors.fill: parent
        shown: root.row.face === SellSlot.Sold

        SoldCard {
            anchors.fill: parent
            claim: root.row.claim
        }
    }
}
