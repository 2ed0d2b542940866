pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Shell
import Corvana.Marketplace

MainPanel {
    id: root

    required property OpenOnlineShop panel

    titlePhrase: "Marketplace.Title"
    icon: "icons/u_marketplace"
    spacing: 0

    RowLayout {
        spacing: 0

        TabStrip {
            Layout.fillWidth: true
            implicitWidth: 300
            model: root.panel.tabs
            tabs: [{ phrase: "UI.Buy", icon: "icons/cart" }, { phrase: "UI.Sell", icon: "icons/tag" }]
        }
        IconButton {
            objectName: "gear"
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: 10
            size: 50
            enabled: !root.panel.selling
            tone: root.panel.gear ? "gold" : "blue"
            icon: "icons/filter"
            onClicked: root.panel.HandleGear(!root.panel.gear)
        }
    }
    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 12

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height + scrollSell.implicitHeight - height) / 2
            visible: root.panel.selling && scrollSell.implicitHeight + height < parent.height
            name: "icons/u_marketplace"
            size: 220
            overlay: Theme.sand
            opacity: 0.5
        }
        OfferList {
            anchors.fill: parent
            visible: !root.panel.selling
            panel: root.panel
            stage: root
        }
        ScrollPane {
            id: scrollSell

            anchors.fill: parent
            visible: root.panel.selling
            spacing: 8

            Repeater {
                model: root.panel.sellSlots

                SellSlotTile {
                    Layout.fillWidth: true
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.margins: 8
                phrase: "OnlineShop.SellHint"
                size: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                muted: true
            }
        }
    }
}
