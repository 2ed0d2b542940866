pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Shell

// The intro's chain of cards, of which only the current one exists.
Repeater {
    id: root

    required property GameIntro intro

    model: intro.cardCount

    // A Loader cannot make a bound component in Qt 6.4.
    Repeater {
        id: place

        required property int index

        model: root.intro.card === index ? 1 : 0

        IntroCard {
            width: root.width
            height: root.height
            intro: root.intro
            card: place.index
        }
    }
}
