pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Marketplace

// The Buy tab: the drawer with the filter and the order, above the offers.
ColumnLayout {
    id: root

    required property OpenOnlineShop panel
    required property Item stage
    readonly property OnlineShopDownload download: panel.download

    spacing: 0

    Item {
        id: sortObj

        property real openness: root.panel.gear ? 1 : 0

        Layout.fillWidth: true
        implicitHeight: Math.round((controls.height + 8) * openness)
        visible: openness > 0
        clip: true

        Behavior on openness {
            NumberAnimation {
                duration: 300
                easing.type: Easing.InSine
            }
        }

        Well {
            id: controls

            y: sortObj.height - height - 8
            width: parent.width
            padding: 10

            ColumnLayout {
                width: parent.width
                spacing: 8

                SortBar {
                    filter: root.download.rarityDropdown
                    order: root.download.sortDropdown
                    stage: root.stage
                    ascending: root.download.sortUp
                    onFlipped: root.download.SortToggle(!ascending)
                }
                GameButton {
                    objectName: "confirm"
                    Layout.fillWidth: true
                    implicitHeight: 48
                    icon: "icons/search"
                    phrase: "OnlineShop.Search"
                    onClicked: root.panel.HandleConfirm()
                }
            }
        }
    }
    ListPane {
        id: scrollRect

        objectName: "offers"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.panel.offers.rows
        status: root.panel.offers.message
        onEndReached: root.download.OnScroll()
        delegate: Folding {
            id: entry

            required property MarketplaceBuyItem row

            width: ListView.view.width
            height: offerRow.implicitHeight
            shown: row.shown

            OfferRow {
                id: offerRow

                anchors.fill: parent
                offer: entry.row
            }
        }

        // A page too short to scroll still leads to the next one.
        Connections {
            target: root.panel.offers

            function onPageShown() {
                scrollRect.reportEnd();
            }
        }
    }
}
