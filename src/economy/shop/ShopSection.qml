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

            OfferCard {
                width: Math.floor((root.width + grid.spacing) / grid.columns - grid.spacing)
            }
        }
    }
}
