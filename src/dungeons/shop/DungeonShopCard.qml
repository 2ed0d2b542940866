import QtQuick
import Corvana.Kit
import Corvana.Dungeons

// A good with its stock and its price; all of it is one button.
Item {
    id: root

    required property DungeonShopItem row

    Tile {
        anchors.fill: parent
        tone: root.row.unlocked ? "mint" : "sand"
        padding: 7

        Label {
            width: parent.width
            height: 34
            text: root.row.look.name
            size: Theme.fontTiny
            bold: true
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        ItemCell {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            look: root.row.look
            size: 82
            dimmed: root.row.soldOut
        }
        Label {
            y: 120
            width: parent.width
            phrase: root.row.soldOut ? "Dungeon.Shop.SoldOut" : "Dungeon.Shop.Left"
            value: root.row.itemCountText
            color: root.row.soldOut ? Theme.badDark : Theme.textDarkMuted
            size: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }
        GameButton {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 42
            price: root.row.dungeonCoinValueText
            priceIcon: "icons/dungeonCoin"
            size: 20
            dimmed: !root.row.unlocked
            enabled: root.row.unlocked
            scale: area.pressed ? 0.94 : 1
        }
    }
    Pressable {
        id: area

        objectName: "good"
        anchors.fill: parent
        enabled: root.row.unlocked
        onClicked: root.row.OpenItem()
    }
}
