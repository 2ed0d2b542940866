pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvana.Kit
import Corvana.Economy

// A heading and a grid of offers. Further children stand between the two.
Column {
    id: root

    default property alias content: between.data
    property alias phrase: title.phrase
    property RowModel cards
    property int columns: 3
    // Until then the offers are only places of their size, so that nothing moves when they are made.
    property bool made: true

    Layout.fillWidth: true
    spacing: 6

    SectionTitle {
        id: title

        width: root.width
        size: Theme.fontLarge
        color: Theme.gold
    }
    Column {
        id: between

        width: root.width
    }
    Grid {
        id: grid

        columns: root.columns
        spacing: 8

        Repeater {
            model: root.cards

            Item {
                id: place

                required property ShopCard row

                width: Math.floor((root.width + grid.spacing) / grid.columns - grid.spacing)
                height: width < 130 ? 158 : 192

                Optional {
                    active: root.made

                    OfferCard {
                        anchors.fill: parent
                        row: place.row
                    }
                }
            }
        }
    }
}
