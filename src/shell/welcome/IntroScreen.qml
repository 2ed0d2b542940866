pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Shell

// The intro's chain of cards, of which only the current one exists.
Repeater {
    id: root

    required property GameIntro intro

    model: intro.cardCount

    Optional {
        id: place

        required property int index

        active: root.visible && root.intro.card === index

        IntroCard {
            width: root.width
            height: root.height
            intro: root.intro
            card: place.index
        }
    }
}
