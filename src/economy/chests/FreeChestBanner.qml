import QtQuick
import Corvana.Kit
import Corvana.Economy

// The free chest, across the top of the shop.
Pressable {
    id: root

    required property ShopCard card
    readonly property bool forAd: card.face.priceIcon !== ""

    height: 138
    onClicked: card.HandleOpen()

    Plate {
        anchors.fill: parent
        tone: root.card.face.tone
        radius: 18
        gloss: 0
    }
    Picture {
        anchors.centerIn: chestIcon
        name: "icons/rays"
        size: 128
    }
    Picture {
        id: chestIcon

        x: 22
        y: 10
        name: root.card.face.picture
        size: 112

        ImageRotation {
            running: root.card.face.count > 0
        }
    }
    Badge {
        objectName: "waiting"
        x: 112
        y: 12
        size: Theme.fontBody
        count: root.card.face.count
    }
    Column {
        x: 156
        y: 10
        width: parent.width - x - 14
        spacing: 5

        Heading {
            width: parent.width
            text: root.card.face.title
            size: Theme.fontLarge
        }
        Amount {
            objectName: "state"
            width: parent.width
            height: 32
            icon: root.card.face.priceIcon
            text: Words.of(root.card.face.count > 0 ? "Shop.OpenChest.Waiting" : root.forAd ? "Shop.OpenChest.ForAd" : "Shop.OpenChest.Free")
            size: 20
        }
        Countdown {
            objectName: "timer"
            width: parent.width
            text: root.card.face.price
        }
    }
}
