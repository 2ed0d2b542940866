pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Shell

// The intro's chain of cards, of which only the current one exists.
Repeater {
    id: root

    required property GameIntro intro

    model: intro.cardCount

    Loader {
        id: place

        required property int index

        width: root.width
        height: root.height
        active: root.intro.card === index
        sourceComponent: IntroCard {
            intro: root.intro
            card: place.index
        }
    }
}
