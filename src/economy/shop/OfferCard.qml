pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Economy

// One offer of the shop: its name, its picture on a glowing bed, and its price.
Pressable {
    id: root

    required property ShopCard row
    readonly property bool spent: !row.face.pressable
    readonly property bool narrow: width < 130

    objectName: "offer"
    enabled: !spent
    onClicked: row.HandleOpen()

    Plate {
        anchors.fill: parent
        tone: root.spent ? "gray" : root.row.face.tone
        radius: 16
        gloss: 0
    }
    Heading {
        x: 6
        y: 3
        width: parent.width - 12
        height: bed.y - y
        text: root.row.face.title
        size: Theme.fontBody
        wrap: true
    }
    Plate {
        id: bed

        x: 8
        y: root.narrow ? 34 : 42
        width: parent.width - 16
        height: price.y - y - 5
        tone: root.spent ? "silver" : "indigo"
        color: root.spent ? Theme.clear : root.row.face.rarity
        radius: 11
        outline: 2
        lip: 0
        gloss: 0
        glow: 0.55

        Picture {
            anchors.centerIn: parent
            name: root.row.face.picture
            size: Math.min(bed.width, bed.height) - 8
            gray: root.spent
        }
        Optional {
            active: root.row.face.puzel

            Picture {
                x: 4
                y: 4
                name: "icons/puzzle"
                size: 28
                gray: root.spent
            }
        }
        Heading {
            x: bed.width - width - 5
            y: bed.height - height - 2
            text: root.row.face.amount
        }
    }
    Amount {
        id: price

        objectName: "price"
        x: 7
        y: parent.height - height - 10
        width: parent.width - 14
        height: 32
        icon: root.row.face.priceIcon
        text: root.row.face.price
        size: 20
        wrap: true
    }
    Optional {
        active: root.row.face.count > 0

        Badge {
            count: root.row.face.count
        }
    }
}
