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
    Component.onCompleted: {
        typewriter.StartTypingEffect();
        if (!intro.typed)
            typewriter.StopTyping();
    }

    TypewriterEffect {
        id: typewriter

        fullText: "Intro.Text" + root.card
        typingSpeed: 0.025
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        opacity: 0.88
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 490
        height: 560
        opacity: root.intro.alpha
        enabled: false
        titlePhrase: "Intro.Title" + root.card
        closable: false

        Card {
            anchors.fill: parent

            Picture {
                width: parent.width
                height: 290
                name: "scenes/intro-" + root.card
            }
            Label {
                objectName: "introText"
                y: 310
                width: parent.width
                height: parent.height - y
                text: typewriter.text
                tagged: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                size: 21
            }
        }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 790
        phrase: "Intro.Continue"
        color: Theme.gold
    }
}
