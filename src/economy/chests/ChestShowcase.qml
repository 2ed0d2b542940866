import QtQuick
import Corvana.Economy

// A chest above the list of what it holds.
Showcase {
    id: root

    required property ChestDialog chest

    picture: chest.picture
    phrase: "Chest.Contents"

    PrizePreview {
        looks: root.chest.preview
    }
}
