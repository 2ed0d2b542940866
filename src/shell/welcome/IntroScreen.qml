pragma ComponentBehavior: Bound
import QtQuick
import Corvana.Kit
import Corvana.Shell

// The intro's current card, over the whole screen.
MouseArea {
    id: root

    required property GameIntro intro
    // The screen outlives the last card by a moment.
    readonly property int card: Math.min(intro.card, intro.cardCount - 1)

    objectName: "intro"
    // Out of sight and out of reach, though its card stands ready.
    opacity: intro.behindConsent ? 0 : 1
    enabled: !intro.behindConsent
    onClicked: intro.Click()

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        opacity: root.card === root.intro.cardCount - 1 ? 0.94 * root.intro.alpha : 0.94
    }
    WindowFrame {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        width: 500
        height: 560
        opacity: root.intro.alpha
        // Its frame would swallow the tap.
        enabled: false
        titlePhrase: "Intro.Title" + root.card
        closable: false

        Card {
            anchors.fill: parent

            Picture {
                width: parent.width
                height: 296
                name: "scenes/intro-" + root.card
            }
            // Flush left, so that the letters already typed stand still.
            Label {
                objectName: "introText"
                x: 10
                y: 308
                width: parent.width - 2 * x
                height: parent.height - y
                text: root.intro.typewriterEffect.text
                tagged: true
                verticalAlignment: Text.AlignTop
                size: 22
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        spacing: 12

        Repeater {
            model: root.intro.cardCount

            Plate {
                required property int index

                width: 22
                height: 22
                tone: index === root.card ? "gold" : "indigo"
                radius: 11
                lip: 0
            }
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 802
        phrase: "Intro.Continue"
        color: Theme.gold
    }
}
