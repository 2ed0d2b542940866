import QtQuick
import Corvana.Kit
import Corvana.Shell

// One card of the intro. A tap first completes its text, then moves on.
MouseArea {
    id: root

    required property GameIntro intro
    required property int card

    objectName: "intro"
    onClicked: typewriter.isTyping ? typewriter.StopTyping() : intro.ClickNext()

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        opacity: 0.88
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 490
        height: 640
        opacity: root.intro.alpha
        enabled: false
        titlePhrase: "Intro.Title" + root.card
        closable: false

        Card {
            anchors.fill: parent

            Picture {
                width: parent.width
                height: 340
                name: "scenes/intro-" + root.card
            }
            TypewriterEffect {
                id: typewriter

                objectName: "introText"
                y: 352
                width: parent.width
                height: parent.height - y
                fullText: "Intro.Text" + root.card
                typingSpeed: 0.025
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                size: 21
                Component.onCompleted: if (!root.intro.typed) StopTyping()
            }
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 830
        phrase: "Intro.Continue"
        color: Theme.gold
    }
}
